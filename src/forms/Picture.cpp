#include "forms/Picture.h"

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
    QString caption = QStringLiteral("Anzahl ") + Text(shown->Count) + separator + QStringLiteral("L\u00E4nge ") +
                      Text(shown->Length) + separator + QStringLiteral("Winkel ") + Text(shown->AngleDegrees) +
                      QChar(0x00B0);
    if (shown->Magnitude)
        caption += separator + QStringLiteral("Betrag ") + MagnitudeText(*shown->Magnitude);
    return caption;
}

QString PictureFileName(const std::optional<ShownChain>& shown)
{
    QString name = QStringLiteral("Zeigerdiagramm");
    if (shown)
        name += u'-' + Text(shown->Count) + u'-' + Text(shown->Length) + u'-' + Text(shown->AngleDegrees);
    return name + QStringLiteral(".png");
}

} // namespace orbisk
