// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/Picture.h"

#include <QCoreApplication>

#include <cmath>

namespace orbisk {

namespace {
// Puts the shown chain into words: a caption, a file name and descriptions for screen readers.
// Numbers pass through one conversion, and magnitudes and intensities are rounded first. Parts
// that need a result are left out while the chain has none.
QString Text(Extended value) { return QString::fromStdString(FloatToStr(value)); }
} // namespace

// Rounds by way of whole hundredths: 3.266 becomes 326.6, then 327, then 3.27.
QString MagnitudeText(Extended magnitude) { return Text(std::nearbyint(magnitude * 100) / 100); }

QString PictureCaption(const std::optional<ShownChain>& shown)
{
    if (!shown)
        return {};
    const QString separator = QStringLiteral(" \u00B7 ");
    QString caption = QCoreApplication::translate("orbisk::Picture", "Anzahl %1").arg(Text(shown->Count)) + separator +
                      QCoreApplication::translate("orbisk::Picture", "Länge %1").arg(Text(shown->Length)) + separator +
                      QCoreApplication::translate("orbisk::Picture", "Winkel %1°").arg(Text(shown->AngleDegrees));
    // Asks whether there is a result, not whether it differs from zero: a full cancellation still
    // shows its 0.
    if (shown->Magnitude)
        caption += separator +
                   QCoreApplication::translate("orbisk::Picture", "Betrag %1").arg(MagnitudeText(*shown->Magnitude));
    return caption;
}

QString DiagramDescription(const ShownChain& shown, const QStringList& labels)
{
    QString text = QCoreApplication::translate("orbisk::Picture", "%1 Zeiger der Länge %2, Phasenwinkel %3°")
                       .arg(Text(shown.Count), Text(shown.Length), Text(shown.AngleDegrees));
    if (shown.Magnitude)
        text += QCoreApplication::translate("orbisk::Picture", ", Resultierende %1").arg(MagnitudeText(*shown.Magnitude));
    for (const QString& label : labels)
        if (!label.isEmpty())
            text += QStringLiteral(", ") + label;
    return text;
}

QString GraphDescription(std::size_t points, const ShownChain& shown)
{
    QString text = QCoreApplication::translate("orbisk::Picture", "Punkte im Graphen: %1").arg(points);
    // Squares the unrounded magnitude and rounds once: 3.266 gives 10.67, where the displayed 3.27
    // would give 10.69.
    if (shown.Magnitude)
        text += QCoreApplication::translate("orbisk::Picture", "; Intensität bei %1°: %2")
                    .arg(Text(shown.AngleDegrees), MagnitudeText(*shown.Magnitude * *shown.Magnitude));
    return text;
}

QString PictureFileName(const std::optional<ShownChain>& shown)
{
    QString name = QCoreApplication::translate("orbisk::Picture", "Zeigerdiagramm");
    // Inputs only, unrounded; the magnitude stays out of the name.
    if (shown)
        name += u'-' + Text(shown->Count) + u'-' + Text(shown->Length) + u'-' + Text(shown->AngleDegrees);
    return name + QStringLiteral(".png");
}

} // namespace orbisk
