// SPDX-FileCopyrightText: 2026 The Orbisk developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/ViewItems.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

#include "platform/Settings.h"

namespace orbisk {

namespace {
// Gathers the named, checkable entries of a menu tree with the state each had at construction, and
// carries their states to and from a settings store or a scene. The constructor connects each
// entry's toggled signal to write, which does nothing until rememberIn has supplied a store.
// Loading, restoring and applying a scene all run through setAll, each with its own rule for the
// wanted state. While writing_ is off, the signals these changes cause reach no store.
void Collect(QMenu& menu, std::vector<QAction*>& found)
{
    for (QAction* action : menu.actions()) {
        if (QMenu* submenu = action->menu())
            Collect(*submenu, found);
        else if (action->isCheckable() && !action->objectName().isEmpty())
            found.push_back(action);
    }
}
} // namespace

ViewItems::ViewItems(QMenu& menu) : QObject(&menu), group_(menu.objectName())
{
    // Drops a single final "1" and no other ending: a menu named "Winkel1" keeps its item
    // "Schnell1" under "Winkel/Schnell1".
    if (group_.endsWith(u'1'))
        group_.chop(1);
    std::vector<QAction*> found;
    Collect(menu, found);
    for (QAction* action : found) {
        items_.push_back({action, action->isChecked()});
        // toggled comes only when the state really changes, so setting an item to what it already
        // is writes nothing.
        connect(action, &QAction::toggled, this, [this, action] {
            if (writing_)
                write(*action);
        });
    }
}

QString ViewItems::settingsKey(const QAction& item) const { return group_ + u'/' + item.objectName(); }

bool ViewItems::IsRemembered(const QAction& item)
{
    // An item without the property gives an invalid variant and counts as remembered; only a value
    // that reads as false takes it out.
    const QVariant remembered = item.property("remembered");
    return !remembered.isValid() || remembered.toBool();
}

template <class Wanted>
void ViewItems::setAll(Wanted wanted)
{
    // An empty optional equals neither false nor true, so an item for which wanted gives nothing
    // is left alone in both passes.
    for (bool pass : {false, true})
        for (const Item& item : items_)
            if (const std::optional<bool> state = wanted(item); state == pass)
                item.action->setChecked(pass);
    // A file that switches off every item of an exclusive group ("Langsam",
    // "Mittel", "Schnell") leaves none: the one built checked takes over.
    for (const Item& item : items_)
        if (const QActionGroup* group = item.action->actionGroup();
            group && group->isExclusive() && !group->checkedAction() && item.built)
            item.action->setChecked(true);
}

void ViewItems::rememberIn(SettingsStore& store)
{
    store_ = &store;
    // With writing on, the unchecking pass and the fallback to the built item would land in the
    // store as if they had been chosen.
    writing_ = false;
    setAll([&](const Item& item) { return IsRemembered(*item.action) ? store.flag(settingsKey(*item.action)) : std::nullopt; });
    writing_ = true;
}

void ViewItems::write(const QAction& item)
{
    // Toggles before rememberIn find no store and are dropped.
    if (store_ && IsRemembered(item))
        store_->set(settingsKey(item), item.isChecked());
}

void ViewItems::restoreBuiltStates()
{
    setAll([](const Item& item) { return IsRemembered(*item.action) ? std::optional<bool>(item.built) : std::nullopt; });
    // Also what was already as built: it may differ from a school's default.
    for (const Item& item : items_)
        write(*item.action);
}

ViewItems::States ViewItems::rememberedStates() const
{
    States states;
    for (const Item& item : items_)
        if (IsRemembered(*item.action))
            states.emplace_back(item.action->objectName().toStdString(), item.action->isChecked());
    return states;
}

void ViewItems::applyForScene(const States& states)
{
    writing_ = false;
    setAll([&](const Item& item) -> std::optional<bool> {
        if (!IsRemembered(*item.action))
            return std::nullopt;
        // The first entry of that name decides if a name occurs twice.
        for (const auto& [name, on] : states)
            if (item.action->objectName().toStdString() == name)
                return on;
        return item.built;
    });
    // From here on a toggle is stored again, but just for the item toggled; the rest of the scene
    // stays out of the store.
    writing_ = true;
}

} // namespace orbisk
