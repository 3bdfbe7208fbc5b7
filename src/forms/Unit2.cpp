#include "forms/Unit2.h"

#include "ui_Unit2.h"

#include <QIcon>

#include "forms/HelpTexts.h"
#include "platform/Controls.h"
#include "platform/Guard.h"

namespace orbisk {

void ShowTextLines(Label& label, std::string_view text)
{
    QString lines = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    lines.replace(u'\r', u'\n');
    if (lines == label.text())
        return;
    label.setCaption(lines);
    if (QWidget* content = label.parentWidget())
        content->resize(label.x() + label.width(), label.y() + label.height());
}

TForm2::TForm2(QWidget* parent) : Form(parent), ui(std::make_unique<Ui::TForm2>())
{
    ui->setupUi(this);
    setWindowIcon(QIcon(QStringLiteral(":/orbisk.png")));
}

TForm2::~TForm2() = default;

void TForm2::Button1Click() { Guarded([this] { ShowTextLines(*ui->Label1, HelpText()); }); }
void TForm2::ende() { Guarded([this] { close(); }); }

} // namespace orbisk
