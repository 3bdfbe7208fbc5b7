// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PicturePalette.h"

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

#include <memory>

namespace orbisk {

namespace {

template <typename Visit>
void ForEachRole(Visit visit)
{
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            visit(group, static_cast<QPalette::ColorRole>(role));
}

// Qt's own light palette (window #efefef, black text on white fields), the
// same on every desktop; the Fusion style is part of every Qt build.
const QPalette& LightPalette()
{
    static const QPalette light = [] {
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        QPalette palette = fusion ? fusion->standardPalette() : QPalette(QColor(0xef, 0xef, 0xef));
        // Every role set, so that a control given it inherits nothing.
        ForEachRole([&](QPalette::ColorGroup group, QPalette::ColorRole role) {
            palette.setBrush(group, role, palette.brush(group, role));
        });
        return palette;
    }();
    return light;
}

// What a control does with its own colours on a dark desktop.
enum class OnDarkDesktop { KeepLight, FollowDesktop };

// Re-applies the palette when the desktop's palette changes. The control's
// own roles are remembered once, before the first change. Qt tells only the
// windows of such a change, and a control whose every role is set hears
// nothing of it, so the keeper listens at the control's window.
class PaletteKeeper : public QObject {
public:
    PaletteKeeper(QWidget* control, OnDarkDesktop onDark)
        : QObject(control), control_(control), window_(control->window()), own_(control->palette()), onDark_(onDark)
    {
        apply();
        window_->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::ApplicationPaletteChange)
            apply();
        return false;
    }

private:
    void apply()
    {
        const QPalette desktop = QApplication::palette(control_);
        if (!IsDarkPalette(desktop)) {
            // As if never touched: only the control's own roles are set.
            control_->setPalette(own_);
            return;
        }
        if (onDark_ == OnDarkDesktop::FollowDesktop) {
            control_->setPalette(QPalette());
            return;
        }
        QPalette picture = LightPalette();
        ForEachRole([&](QPalette::ColorGroup group, QPalette::ColorRole role) {
            if (own_.isBrushSet(group, role))
                picture.setBrush(group, role, own_.brush(group, role));
        });
        control_->setPalette(picture);
    }

    QWidget* control_;
    QWidget* window_;
    QPalette own_;
    OnDarkDesktop onDark_;
};

} // namespace

bool IsDarkPalette(const QPalette& palette)
{
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

QColor PictureColor(const QPalette& desktop, QPalette::ColorRole role)
{
    return IsDarkPalette(desktop) ? LightPalette().color(role) : desktop.color(role);
}

void UsePicturePalette(QWidget* control)
{
    new PaletteKeeper(control, OnDarkDesktop::KeepLight);
}

void DropOwnColoursOnDarkDesktop(QWidget* control)
{
    new PaletteKeeper(control, OnDarkDesktop::FollowDesktop);
}

} // namespace orbisk
