#pragma once

#include <memory>
#include <string_view>

#include "platform/Form.h"

namespace Ui {
class TForm2;
}

namespace orbisk {

class Label;

// Puts a text whose lines are separated by '\r' on a label in a scrolled
// client area. QLabel breaks lines at '\n' only, so the label shows the
// carriage returns as line breaks. The label fits itself to the text, blanks
// at line ends included; the same text changes nothing. The client area
// reaches exactly as far as the label, so the scroll bars appear just when
// the text does not fit. Shared by the help and the info window.
void ShowTextLines(Label& label, std::string_view text);

// The help window: the help text in a scrolling client area. It hides as
// soon as another window of the program takes the focus.
class TForm2 : public Form {
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;

public slots:
    void Button1Click();
    void ende();

private:
    std::unique_ptr<Ui::TForm2> ui;
};

} // namespace orbisk
