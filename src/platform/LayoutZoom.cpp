// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/LayoutZoom.h"

#include "platform/Controls.h"
#include "platform/PaintBox.h"

#include <QFont>
#include <QLayout>
#include <QRect>
#include <QVariant>
#include <QWidget>

#include <cmath>

namespace orbisk {

namespace {
// What a widget had at factor 1, kept on the widget while it is zoomed.
const char* const GeometryKey = "orbiskUnzoomedGeometry";
const char* const FontKey = "orbiskUnzoomedFont";
const char* const TextKey = "orbiskUnzoomedText";
const char* const OwnFontKey = "orbiskUnzoomedOwnFont";

int Scaled(int v, double factor) { return static_cast<int>(std::lround(v * factor)); }

QRect Scaled(QRect r, double factor)
{
    return {Scaled(r.x(), factor), Scaled(r.y(), factor), Scaled(r.width(), factor), Scaled(r.height(), factor)};
}

bool PlacedByLayout(const QWidget& w)
{
    const QWidget* parent = w.parentWidget();
    return parent && parent->layout() && parent->layout()->indexOf(&w) >= 0;
}

void Remember(QWidget& w)
{
    if (w.property(GeometryKey).isValid())
        return;
    w.setProperty(GeometryKey, w.geometry());
    w.setProperty(OwnFontKey, w.testAttribute(Qt::WA_SetFont));
    w.setProperty(FontKey, QVariant::fromValue(w.font()));
    if (const auto* label = qobject_cast<const Label*>(&w))
        w.setProperty(TextKey, label->text());
}

void Apply(QWidget& w, double factor, bool root)
{
    const QRect geometry = w.property(GeometryKey).toRect();
    const QFont font = w.property(FontKey).value<QFont>();
    const bool ownFont = w.property(OwnFontKey).toBool();
    // The root and the popups get a font of their own, for everything within
    // to follow; a font of its own scales where it sets the size, else it
    // takes the size its parent's has.
    const bool sized = root || w.isWindow() || (ownFont && (font.resolveMask() & QFont::SizeResolved));
    if (factor == 1) {
        w.setFont(ownFont ? font : QFont());
    } else if (sized || ownFont) {
        QFont scaled = font;
        if (sized)
            scaled.setPointSizeF(font.pointSizeF() * factor);
        w.setFont(scaled);
    }
    if (auto* box = qobject_cast<PaintBox*>(&w))
        box->setZoom(factor);
    if (root)
        w.resize(Scaled(geometry, factor).size());
    else if (!w.isWindow() && !PlacedByLayout(w))
        w.setGeometry(Scaled(geometry, factor));
    // Zoomed, a label fits its text in the larger font, which need not grow
    // in step; back at factor 1 it fits a text it did not have then.
    if (auto* label = qobject_cast<Label*>(&w); label && (factor != 1 || label->text() != w.property(TextKey).toString()))
        label->fitToText();
    if (factor == 1)
        for (const char* key : {GeometryKey, OwnFontKey, FontKey, TextKey})
            w.setProperty(key, QVariant());
}
} // namespace

void ZoomLayout(QWidget& root, double factor)
{
    const QList<QWidget*> within = root.findChildren<QWidget*>();
    if (factor == 1 && !root.property(GeometryKey).isValid())
        return;
    Remember(root);
    for (QWidget* w : within)
        Remember(*w);
    // Parents first: a child's inherited font follows its parent's.
    Apply(root, factor, true);
    for (QWidget* w : within)
        Apply(*w, factor, false);
}

} // namespace orbisk
