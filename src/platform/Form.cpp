#include "platform/Form.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

#include <vector>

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
    showMaximized();
    raise();
    activateWindow();
}

void Form::repaintAll()
{
    for (PaintBox* box : findChildren<PaintBox*>())
        box->erase();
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
    QPointer<Form> previous = owner;
    owner = this;
    if (previous)
        emit previous->deactivated();
    emit activated();
}

bool Form::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        const bool handled = QMainWindow::event(event);
        gainFocus();
        return handled;
    }
    return QMainWindow::event(event);
}

void Form::showEvent(QShowEvent* event)
{
    if (!everShown_) {
        everShown_ = true;
        if (centred_) {
            if (QScreen* screen = this->screen()) {
                const QRect area = screen->geometry();
                move(area.x() + std::max(0, (area.width() - width()) / 2),
                     area.y() + std::max(0, (area.height() - height()) / 2));
            }
        } else if (hasScreenPosition_) {
            move(screenPosition_);
        }
    }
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
    emit resized();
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
