// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Accessibility.h"

#include <QAccessible>
#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QCoreApplication>

#include "platform/Controls.h"
#include "platform/ImageBox.h"
#include "platform/PaintBox.h"

namespace orbisk {

namespace {

// Describes the program's own widgets to assistive tools. InstallAccessibleInterfaces registers
// OurInterfaces with Qt, which calls it with a class name and an object; it answers with a
// matching adapter, or nullptr to leave the choice to Qt. The slider and combo box adapters store
// no values but ask the widget at each call, so they cannot fall out of step with it. Requests to
// act go through the widget too.
class SliderInDegrees : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SliderInDegrees(TrackBar* slider) : QAccessibleWidget(slider, QAccessible::Slider) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast must come before the pointer turns into void*: with two base classes, the value
        // interface lies at an address of its own inside the object.
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text text) const override
    {
        // The spoken value carries the unit, "40 Grad", while currentValue gives the bare number
        // 40.
        if (text == QAccessible::Value)
            return DegreesText(slider()->value());
        return QAccessibleWidget::text(text);
    }

    QVariant currentValue() const override { return slider()->value(); }
    // A screen reader moves the slider as a user does: the refresh follows.
    void setCurrentValue(const QVariant& value) override { slider()->moveAsUser(value.toInt()); }
    QVariant maximumValue() const override { return slider()->maximum(); }
    QVariant minimumValue() const override { return slider()->minimum(); }
    QVariant minimumStepSize() const override { return slider()->singleStep(); }

private:
    TrackBar* slider() const { return static_cast<TrackBar*>(widget()); }
};

// On Linux the toolkit names an editable combo box by its text, so a screen
// reader would call the count box "4". Ours is named by what it asks for;
// its text is its value.
class NamedComboBox : public QAccessibleWidget {
public:
    explicit NamedComboBox(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    QString text(QAccessible::Text text) const override
    {
        if (text == QAccessible::Value)
            return box()->currentText();
        return QAccessibleWidget::text(text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = box()->isEditable();
        state.expandable = true;
        state.expanded = box()->view() && box()->view()->isVisible();
        return state;
    }

    // Whatever is offered here must be handled in doAction, which passes the inherited names on to
    // the base class.
    QStringList actionNames() const override { return QStringList(showMenuAction()) + QAccessibleWidget::actionNames(); }

    void doAction(const QString& action) override
    {
        if (action == showMenuAction())
            box()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QComboBox* box() const { return static_cast<QComboBox*>(widget()); }
};

QAccessibleInterface* OurInterfaces(const QString& className, QObject* object)
{
    // Qt also asks about objects that are no widgets, so this test has to precede the cast.
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    // The names are compared as text, namespace included; renaming or moving a class would
    // silently drop its adapter. Qt owns the returned object.
    if (className == QLatin1String("orbisk::PaintBox") || className == QLatin1String("orbisk::ImageBox"))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (className == QLatin1String("orbisk::TrackBar"))
        return new SliderInDegrees(static_cast<TrackBar*>(widget));
    if (className == QLatin1String("orbisk::ComboBox"))
        return new NamedComboBox(static_cast<QComboBox*>(widget));
    return nullptr;
}

} // namespace

void InstallAccessibleInterfaces()
{
    // A function-local static is initialised once, so repeated calls do not register the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(OurInterfaces);
        return true;
    }();
    (void)installed;
}

QString DegreesText(int degrees)
{
    return QCoreApplication::translate("orbisk::Accessibility", "%1 Grad").arg(degrees);
}

} // namespace orbisk
