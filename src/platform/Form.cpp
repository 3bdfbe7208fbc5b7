// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Form.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeySequence>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>

#include <vector>

#include <xcb/xcb.h>

#include "platform/PaintBox.h"

namespace orbisk {

namespace {
// Windows of the program in creation order; the first is the main window.
std::vector<Form*>& Forms()
{
    static std::vector<Form*> forms;
    return forms;
}

// The program window that last had the focus. Only another Form taking the
// focus changes it, which is what makes activation program-wide.
QPointer<Form>& FocusOwner()
{
    static QPointer<Form> owner;
    return owner;
}

// The frame a window manager puts around a program window, as far as one
// is known yet: the first framed window of the program tells.
QMargins FrameEstimate()
{
    for (Form* form : Forms()) {
        if (!form->isVisible())
            continue;
        const QRect frame = form->frameGeometry();
        const QRect client = form->geometry();
        if (frame != client)
            return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                    frame.bottom() - client.bottom()};
    }
    return {};
}

// Task bars list a window marked as another's under that one only. Qt marks
// dialogs alone on X11, so the mark is set here.
void MarkAsWindowOf(QWidget& window, QWidget& owner)
{
    window.windowHandle()->setTransientParent(owner.windowHandle());
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 && QGuiApplication::platformName() == u"xcb" ? x11->connection() : nullptr;
    if (!connection)
        return;
    const auto ownerId = static_cast<xcb_window_t>(owner.winId());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
                        XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &ownerId);
    xcb_flush(connection);
}

// How long a maximised window waits for a size change before it takes the
// held activation anyway: longer than any window manager here takes to
// resize, so the size change still comes first where there is one.
constexpr int NoResizeFallbackMs = 1000;

QPoint CentredFrame(const QRect& area, QSize outer)
{
    return area.topLeft() + QPoint(std::max(0, (area.width() - outer.width()) / 2),
                                   std::max(0, (area.height() - outer.height()) / 2));
}
} // namespace

Form::Form(QWidget* parent) : QMainWindow(parent)
{
    Forms().push_back(this);
}

Form::~Form()
{
    auto& forms = Forms();
    std::erase(forms, this);
}

bool Form::isMainWindow() const { return mainWindow() == this; }

Form* Form::mainWindow()
{
    const auto& forms = Forms();
    return forms.empty() ? nullptr : forms.front();
}

void Form::maximize()
{
    if (isMaximized() && isVisible())
        return;
    maximizing_ = true;
    if (normalSize_.isValid() && !isMaximized()) {
        if (QScreen* screen = this->screen()) {
            const QRect area = screen->availableGeometry();
            const QMargins frame = FrameEstimate();
            const QSize normal = normalSize_.boundedTo(area.size().shrunkBy(frame));
            if (normal != size()) {
                // The way there is no size change of its own.
                settingNormal_ = normal;
                const QPoint corner = CentredFrame(area, normal.grownBy(frame));
                setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), normal));
            }
        }
    }
    showMaximized();
    raise();
    activateWindow();
    // Where the window system reports no size change (the size was right
    // already), the held activation must not wait for one.
    QTimer::singleShot(NoResizeFallbackMs, this, [this] { finishMaximizing(); });
}

void Form::finishMaximizing()
{
    if (!maximizing_)
        return;
    maximizing_ = false;
    settingNormal_ = {};
    if (resizeHeld_) {
        resizeHeld_ = false;
        emit resized();
    }
    if (activationHeld_) {
        activationHeld_ = false;
        if (isActiveWindow())
            gainFocus();
    }
}

void Form::repaintAll()
{
    for (PaintBox* box : findChildren<PaintBox*>())
        box->erase();
}

void Form::takeKeys()
{
    for (QAction* action : findChildren<QAction*>()) {
        const QVariant keys = action->property("keys");
        if (keys.isValid())
            action->setShortcut(QKeySequence::fromString(keys.toString(), QKeySequence::PortableText));
    }
}

void Form::announceDestruction()
{
    if (destructionAnnounced_)
        return;
    destructionAnnounced_ = true;
    emit destroying();
}

void Form::gainFocus()
{
    // A disabled window takes no input and cannot be activated.
    if (!isEnabled())
        return;
    QPointer<Form>& owner = FocusOwner();
    if (owner == this)
        return;
    if (maximizing_) {
        activationHeld_ = true;
        return;
    }
    QPointer<Form> previous = owner;
    owner = this;
    if (previous)
        emit previous->deactivated();
    emit activated();
}

bool Form::event(QEvent* event)
{
    if (centringPending_ && (event->type() == QEvent::Move || event->type() == QEvent::WindowActivate))
        centreByFrame();
    if (event->type() == QEvent::WindowActivate) {
        const bool handled = QMainWindow::event(event);
        gainFocus();
        return handled;
    }
    return QMainWindow::event(event);
}

void Form::setVisible(bool visible)
{
    const bool first = visible && !everShown_;
    if (first) {
        everShown_ = true;
        placeFirst();
    }
    QMainWindow::setVisible(visible);
    // Set before, the mark does not survive the mapping of a normal window;
    // Qt clears it again at every mapping.
    if (visible && owner_) {
        owner_->create();
        MarkAsWindowOf(*this, *owner_);
    }
}

void Form::placeFirst()
{
    // Moved before the native window exists, the position is the frame's:
    // the window manager puts the frame there at once, with no jump.
    if (centred_) {
        if (QScreen* screen = this->screen()) {
            const QMargins frame = FrameEstimate();
            move(CentredFrame(screen->geometry(), size().grownBy(frame)));
            centringPending_ = true;
            centredSize_ = size();
        }
    } else if (hasScreenPosition_) {
        move(screenPosition_);
    }
}

void Form::centreByFrame()
{
    // Where no frame was known beforehand, the first one the window manager
    // reports corrects the centring.
    // A window resized meanwhile (the shrunk main window) stays where it is.
    if (size() != centredSize_) {
        centringPending_ = false;
        return;
    }
    const QRect frame = frameGeometry();
    if (frame == geometry())
        return;
    centringPending_ = false;
    if (QScreen* screen = this->screen()) {
        const QPoint corner = CentredFrame(screen->geometry(), frame.size());
        if (corner != frame.topLeft())
            windowHandle()->setFramePosition(corner);
    }
}

void Form::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!event->spontaneous())
        emit shown();
}

void Form::hideEvent(QHideEvent* event)
{
    QMainWindow::hideEvent(event);
    if (!event->spontaneous())
        emit hidden();
}

void Form::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // Qt hands the size over to a window as it is shown; no size change.
    if (!isVisible())
        return;
    if (maximizing_ && settingNormal_.isValid() && event->size() == settingNormal_) {
        // The normal size on the way to maximised: the size change is
        // reported once, with the maximised size.
        settingNormal_ = {};
        resizeHeld_ = true;
        return;
    }
    resizeHeld_ = false;
    emit resized();
    if (maximizing_)
        finishMaximizing();
}

void Form::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        // Minimising and restoring from the minimised state keep the size
        // but are size changes of the window all the same.
        const auto old = static_cast<QWindowStateChangeEvent*>(event)->oldState();
        if ((old & Qt::WindowMinimized) != (windowState() & Qt::WindowMinimized))
            emit resized();
    }
}

void Form::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    if (event->isAccepted() && isMainWindow())
        QCoreApplication::quit();
}

} // namespace orbisk
