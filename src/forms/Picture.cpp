#include "forms/Picture.h"

#include <QCoreApplication>

#include <cmath>

namespace orbisk {

namespace {
QString Text(Extended value) { return QString::fromStdString(FloatToStr(value)); }
} // namespace

QString MagnitudeText(Extended magnitude) { return Text(std::nearbyint(magnitude * 100) / 100); }

QString PictureCaption(const std::optional<ShownChain>& shown)
{
    if (!shown)
        return {};
    const QString separator = QStringLiteral(" \u00B7 ");
    QString caption = QCoreApplication::translate("orbisk::Picture", "Anzahl %1").arg(Text(shown->Count)) + separator +
                      QCoreApplication::translate("orbisk::Picture", "Länge %1").arg(Text(shown->Length)) + separator +
                      QCoreApplication::translate("orbisk::Picture", "Winkel %1°").arg(Text(shown->AngleDegrees));
    if (shown->Magnitude)
        caption += separator +
                   QCoreApplication::translate("orbisk::Picture", "Betrag %1").arg(MagnitudeText(*shown->Magnitude));
    return caption;
}

QString PictureFileName(const std::optional<ShownChain>& shown)
{
    QString name = QCoreApplication::translate("orbisk::Picture", "Zeigerdiagramm");
    if (shown)
        name += u'-' + Text(shown->Count) + u'-' + Text(shown->Length) + u'-' + Text(shown->AngleDegrees);
    return name + QStringLiteral(".png");
}

} // namespace orbisk
