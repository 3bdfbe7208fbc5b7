# SPDX-FileCopyrightText: 2026 The Orbisk developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the running program's accessible tree through AT-SPI.

    atspi_tree.py PID

Presses Start on the start screen, then checks that the main window lists
every control with its role and a name, and that a screen reader setting
the angle to 40 is told what the diagram shows. Prints one line per check
and "N passed, M failed"; exits 1 on any failure, also when AT-SPI or the
program's tree does not come up.
"""

import sys
import time

import pyatspi

PID = int(sys.argv[1])
passed = failed = 0


def check(name, ok, detail=""):
    global passed, failed
    if ok:
        passed += 1
        print("ok   - " + name)
    else:
        failed += 1
        print("FAIL - " + name + (("\n       " + detail) if detail else ""))
    return ok


def poll(seconds, probe):
    deadline = time.monotonic() + seconds
    while True:
        try:
            result = probe()
        except Exception:  # the tree changes while we read it
            result = None
        if result or time.monotonic() > deadline:
            return result
        time.sleep(0.2)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == PID:
            return app
    return None


def walk(accessible, depth=0):
    yield accessible
    if depth > 30:
        return
    for child in accessible:
        if child is not None:
            yield from walk(child, depth + 1)


def find(root, role, name=None):
    for node in walk(root):
        if node.getRole() == role and (name is None or node.name == name):
            return node
    return None


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def finish():
    print("%d passed, %d failed" % (passed, failed))
    sys.exit(1 if failed else 0)


app = poll(30, application)
if not check("AT-SPI comes up and lists the program", app is not None):
    finish()

start = poll(20, lambda: next((b for b in walk(app) if b.getRole() == pyatspi.ROLE_PUSH_BUTTON
                                and b.name == "Start" and showing(b)), None))
if not check("the start screen's button \"Start\" is there", start is not None):
    finish()
logo = find(app, pyatspi.ROLE_IMAGE, "Logo von Orbisk")
check("the logo is an image that names the program", logo is not None)
action = start.queryAction()
check("\"Start\" can be pressed", any(action.getName(i) == "Press" for i in range(action.nActions)))
for i in range(action.nActions):
    if action.getName(i) == "Press":
        action.doAction(i)


def main_window():
    for frame in app:
        if frame is not None and frame.getRole() == pyatspi.ROLE_FRAME and find(frame, pyatspi.ROLE_SLIDER) \
                and showing(frame) and frame.get_extents(pyatspi.DESKTOP_COORDS).width > 600:
            return frame
    return None


main = poll(20, main_window)
if not check("after Start the main window is there, maximised", main is not None):
    finish()

EXPECTED = [
    (pyatspi.ROLE_COMBO_BOX, "Anzahl der Vektoren"),
    (pyatspi.ROLE_TEXT, "Länge der Vektoren"),
    (pyatspi.ROLE_SLIDER, "Phasenwinkel"),
    (pyatspi.ROLE_PANEL, "Graph zeichnen"),
    (pyatspi.ROLE_RADIO_BUTTON, "Graph schrittweise zeichnen"),
    (pyatspi.ROLE_RADIO_BUTTON, "Graph sofort zeichnen"),
    (pyatspi.ROLE_RADIO_BUTTON, "Graph nicht zeichnen"),
    (pyatspi.ROLE_PUSH_BUTTON, "Graph zeichnen"),
    (pyatspi.ROLE_CHECK_BOX, "Resultierende zeichnen"),
    (pyatspi.ROLE_IMAGE, "Zeigerdiagramm"),
    (pyatspi.ROLE_IMAGE, "Intensitätsgraph"),
    (pyatspi.ROLE_IMAGE, "Position"),
    (pyatspi.ROLE_MENU_BAR, None),
]
nodes = list(walk(main))
for role, name in EXPECTED:
    found = [n for n in nodes if n.getRole() == role and (name is None or n.name == name)]
    check("%s \"%s\"" % (pyatspi.role.Role(role).value_nick if hasattr(pyatspi.role.Role(role), "value_nick")
                         else role, name or "(any)"), bool(found),
          "roles and names there: " + ", ".join(sorted({"%s:%s" % (n.getRoleName(), n.name) for n in nodes})))
unnamed = [n.getRoleName() for n in nodes
           if n.getRole() in (pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TEXT, pyatspi.ROLE_SLIDER, pyatspi.ROLE_PUSH_BUTTON,
                              pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_IMAGE, pyatspi.ROLE_MENU)
           and showing(n) and not n.name]
check("no control is nameless", not unnamed, "nameless: " + ", ".join(unnamed))
menu_bar = find(main, pyatspi.ROLE_MENU_BAR)
menus = [n.name for n in menu_bar] if menu_bar else []
check("the menus \"Datei\", \"Ansicht\", \"Hilfe\" are named", all(m in menus for m in ("Datei", "Ansicht", "Hilfe")),
      "menus: " + ", ".join(menus))

# A screen reader sets the angle as a user moves the slider.
slider = find(main, pyatspi.ROLE_SLIDER, "Phasenwinkel")
value = slider.queryValue()
check("the slider runs from 0 to 360", value.minimumValue == 0 and value.maximumValue == 360)
value.currentValue = 40
diagram = find(main, pyatspi.ROLE_IMAGE, "Zeigerdiagramm")
WANTED = "4 Zeiger der Länge 3, Phasenwinkel 40°, Resultierende 8,64"
described = poll(10, lambda: diagram.description == WANTED)
check("at 40° the diagram is described as \"%s\"" % WANTED, described, "description: %r" % diagram.description)
check("the slider's value is 40", poll(5, lambda: slider.queryValue().currentValue == 40))
graph = find(main, pyatspi.ROLE_IMAGE, "Intensitätsgraph")
check("the graph says how many points it holds and the intensity at 40°",
      graph.description.startswith("Punkte im Graphen: ") and "Intensität bei 40°: 74,62" in graph.description,
      "description: %r" % graph.description)
finish()
