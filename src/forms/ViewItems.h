// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <QObject>

class QAction;
class QMenu;

namespace orbisk {

class SettingsStore;

// The switches of a menu ("Ansicht", "Winkel"): every checkable item of the
// menu and its submenus, found by its objectName, so an item added to the
// description takes part without code of its own. An item whose dynamic
// property "remembered" is false (stdset="0" in the description) is left out
// of the settings, of scenes and of "Standard wiederherstellen": it is an
// action of the moment, not a set-up.
class ViewItems : public QObject {
public:
    // Takes each item's state as the description builds it: the plain start.
    // The settings keep the items under the menu's objectName without its
    // trailing digit ("Ansicht/Theoriekurve1", "Winkel/Schnell1").
    explicit ViewItems(QMenu& menu);

    // Takes over what the store holds, then writes every change of a
    // remembered item into it, whatever made the change, except applying
    // a scene.
    void rememberIn(SettingsStore& store);

    // Every remembered item back to its state as built, and written.
    void restoreBuiltStates();

    using States = std::vector<std::pair<std::string, bool>>;
    // The remembered items by name, in menu order.
    States rememberedStates() const;
    // Sets the remembered items: those named as given, the others as built.
    // Names this window lacks are passed over. Not written to the store: a
    // scene is a lesson, not the teacher's set-up.
    void applyForScene(const States& states);

    QString settingsKey(const QAction& item) const;
    static bool IsRemembered(const QAction& item);

private:
    struct Item {
        QAction* action;
        bool built;
    };
    // Unchecking first, so an exclusive group ends with the one meant.
    template <class Wanted>
    void setAll(Wanted wanted);
    void write(const QAction& item);

    QString group_;
    std::vector<Item> items_;
    SettingsStore* store_ = nullptr;
    bool writing_ = true;
};

} // namespace orbisk
