// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>

namespace orbisk {

// A top-level window of the program with the events its description binds.
//
// Activation is program-wide: a window is activated when it gets the focus
// from another window of the program, or for the first time. Focus coming
// back from another application, an error box, a menu or a drop-down list
// is no activation; the window that had the focus is deactivated when
// another window of the program takes it.
//
// The first window created is the main window: closing it ends the program.
// Closing any other window only hides it.
class Form : public QMainWindow {
    Q_OBJECT
    Q_PROPERTY(bool centred READ centred WRITE setCentred)
    Q_PROPERTY(QPoint screenPosition READ screenPosition WRITE setScreenPosition)

public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    bool isMainWindow() const;
    static Form* mainWindow();

    // Its outer frame centred on the screen at the first showing.
    bool centred() const { return centred_; }
    void setCentred(bool centred) { centred_ = centred; }

    // Its outer frame placed at this point of the screen at the first showing
    // (unless centred).
    QPoint screenPosition() const { return screenPosition_; }
    void setScreenPosition(QPoint position) { screenPosition_ = position; hasScreenPosition_ = true; }

    // A window of the owner: the task bar shows the program once, and the
    // window manager keeps it with its owner. Set before the first showing.
    void setOwner(Form* owner) { owner_ = owner; }

    // The size that a window maximised by maximize() comes back to when the
    // user restores it, centred within the screen's free area.
    void setNormalSize(QSize size) { normalSize_ = size; }

    // Shown maximised and activated; does nothing if already maximised. The
    // size change runs before the activation, whichever the window system
    // reports first.
    void maximize();

    void setVisible(bool visible) override;

    // Erases every paint box of the window at once.
    void repaintAll();

    // Gives each of the window's actions the shortcut its description names
    // as the dynamic property "keys", in the toolkit's portable notation
    // ("Ctrl+Shift+C"). A shortcut given as text would be read in the native
    // notation, which looks up the translated name of every key it tries:
    // a hundred look-ups per shortcut, at every start. The menu still shows
    // the keys in the user's language.
    void takeKeys();

    // Runs the destroyed event; the owner calls it before deleting the window.
    void announceDestruction();

signals:
    void shown();
    void activated();
    void deactivated();
    void resized();
    void hidden();
    void destroying();

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void gainFocus();
    void placeFirst();
    void centreByFrame();
    void finishMaximizing();

    bool centred_ = false;
    bool hasScreenPosition_ = false;
    QPoint screenPosition_;
    bool everShown_ = false;
    bool destructionAnnounced_ = false;
    bool centringPending_ = false;
    QSize centredSize_;
    Form* owner_ = nullptr;
    QSize normalSize_;
    QSize settingNormal_;
    bool maximizing_ = false;
    bool resizeHeld_ = false;
    bool activationHeld_ = false;
};

} // namespace orbisk
