#pragma once

#include <QObject>
#include <QString>

#include "model/Inputs.h"

class QLineEdit;
class QWidget;

namespace orbisk {

// Marks an input box whose text differs from the text the last refresh read,
// so that a typed count or length does not look as if it were in effect: a
// quiet tint from the palette's highlight family, and a hint in the tooltip.
// The box's tooltip must be in place, and the box in its window, before the
// mark is made.
class PendingInputMark : public QObject {
public:
    // box is what gets tinted (an editable combo box draws its own field),
    // editor the line edit that holds the text.
    PendingInputMark(QWidget* box, QLineEdit* editor, QString hint);

    // The text a refresh read or wrote back.
    void taken(const QString& text);
    // The text the box shows now counts as taken.
    void takeShown();
    // While live, every input is taken at once: no mark.
    void setLive(bool live);

    bool isPending() const { return pending_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void update();
    void tint();

    QWidget* box_;
    QLineEdit* editor_;
    QString toolTip_;
    QString hint_;
    QString taken_;
    bool live_ = false;
    bool pending_ = false;
};

// The count and the length box, marked alike.
struct PendingInputs {
    PendingInputs(QWidget* countBox, QLineEdit* countEditor, QLineEdit* lengthBox, const QString& hint);

    PendingInputMark count;
    PendingInputMark length;

    void takeShown()
    {
        count.takeShown();
        length.takeShown();
    }
    void setLive(bool live)
    {
        count.setLive(live);
        length.setLive(live);
    }
};

// The window's controls as the refresh reads them: every text read or
// written back is taken, also when the reading ends in an error.
class TakingInputs : public InputControls {
public:
    TakingInputs(InputControls& controls, PendingInputs& marks) : controls_(controls), marks_(marks) {}

    std::string CountText() const override;
    void SetCountText(const std::string& text) override;
    std::string LengthText() const override;
    void SetLengthText(const std::string& text) override;
    int AnglePosition() const override { return controls_.AnglePosition(); }
    void ShowCountMessage(const std::string& message) override { controls_.ShowCountMessage(message); }

private:
    InputControls& controls_;
    PendingInputs& marks_;
};

} // namespace orbisk
