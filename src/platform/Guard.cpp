#include "platform/Guard.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/NestedScopes.h"

namespace orbisk {

namespace {
QString& Title()
{
    static QString title;
    return title;
}

NestedScopes<ErrorBoxSink>& Sinks()
{
    static NestedScopes<ErrorBoxSink> sinks;
    return sinks;
}
} // namespace

ErrorBoxSinkScope::ErrorBoxSinkScope(ErrorBoxSink sink)
{
    if (!sink)
        throw std::invalid_argument("ErrorBoxSinkScope: empty error box sink");
    Sinks().install(this, std::move(sink));
}

ErrorBoxSinkScope::~ErrorBoxSinkScope()
{
    Sinks().remove(this);
}

namespace {
// The message box's text, broken at blanks where it can and anywhere else
// where it must: QLabel breaks at blanks only, so a long input without any
// would run past the box and the screen. Plain text, never markup.
class WrappingLabel : public QLabel {
public:
    WrappingLabel(const QString& text, QWidget* parent) : QLabel(parent)
    {
        setObjectName(QStringLiteral("orbisk_msgbox_text"));
        setTextFormat(Qt::PlainText);
        setText(text);
        QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }

    QSize sizeHint() const override
    {
        const int width = std::min(naturalWidth(), widthLimit());
        return {width, heightForWidth(width)};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return laidOut(width)->boundingRect().toAlignedRect().height(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        laidOut(width())->draw(&painter, QPointF(0, 0));
    }

private:
    std::unique_ptr<QTextLayout> laidOut(int width) const
    {
        QString lines = text();
        lines.replace(u'\n', QChar::LineSeparator);
        auto layout = std::make_unique<QTextLayout>(lines, font());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout->setTextOption(option);
        layout->beginLayout();
        qreal y = 0;
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(std::max(width, 1));
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        layout->endLayout();
        return layout;
    }

    int naturalWidth() const { return static_cast<int>(std::ceil(laidOut(QWIDGETSIZE_MAX)->maximumWidth())) + 1; }

    // Well inside the message box's own limit of half the screen, so the
    // icon, the margins and the text fit on any screen.
    int widthLimit() const
    {
        const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
        const int available = screen ? screen->availableGeometry().width() : 800;
        return std::max(120, std::min(available / 2, 500) - 120);
    }
};
} // namespace

void ShowMessageBox(const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    // The box's own label keeps the text (for copying); ours shows it.
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")); label && box.layout()) {
        auto* shown = new WrappingLabel(text, &box);
        shown->setFont(label->font());
        delete box.layout()->replaceWidget(label, shown);
        label->hide();
    }
    box.exec();
}

void SetApplicationTitle(const QString& title) { Title() = title; }

QString ApplicationTitle() { return Title(); }

QString ErrorBoxText(const std::string& message)
{
    QString text = QString::fromStdString(message);
    if (!text.isEmpty() && text.back() > QChar(u'.'))
        text += u'.';
    return text;
}

void ShowErrorBox(const std::string& message)
{
    // Every resize and activation refreshes: with a bad input in place each
    // step of a drag would stack a box of its own. The handler has ended at
    // its error all the same.
    static bool boxOpen = false;
    if (boxOpen)
        return;
    boxOpen = true;
    const struct Closed {
        ~Closed() { boxOpen = false; }
    } closed;
    const QString text = ErrorBoxText(message);
    // The sink may end its own scope while it runs (a nested loop).
    const ErrorBoxSink sink = Sinks().innermostOr(ShowMessageBox);
    sink(ApplicationTitle(), text);
}

} // namespace orbisk
