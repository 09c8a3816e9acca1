/*
 * Runs the steps that the option rows share. `Load` names the row and brings the option's value
 * into the control, while a player's change goes through `OnPlayerChange` to `Save`. While the row
 * is enabled, it also follows changes of the active localization.
 */
#include "Runtime/UI/Components/Options/GameOptionDrawer.h"

#include "Platform/Widgets/Control.h"
#include "Platform/Widgets/LayoutElement.h"
#include "Runtime/Localization/LocalizationController.h"

namespace Vorlane::UI {

void GameOptionDrawer::Load(const QString& name)
{
    optionName = name;
    txtTitle->Set("GM_GameOption_" + name + "_Title");
    if (auto* control = node()->GetComponentInChildren<Control>())
        control->setObjectName("setting-" + name);
    // Comes before the value is loaded, because a drawer's `LoadCurrentValue` may replace this
    // height with its own.
    SetRowHeight(layoutHeight);
    LoadCurrentValue();
}

void GameOptionDrawer::SetRowHeight(double height)
{
    LayoutElement::Of(node()).SetMinHeight(height);
    LayoutElement::Of(node()).SetPreferredHeight(height);
}

void GameOptionDrawer::OnPlayerChange()
{
    optionChanged = true;
    Save();
}

void GameOptionDrawer::Save()
{
    // The value goes in before the report, since `OptionModified` may read it back from the
    // option.
    SaveValue();
    if (optionChanged)
        OptionModified();
}

void GameOptionDrawer::OnEnabled()
{
    LocalizationController::OnActiveLocalizationChanged.Subscribe(this, [this] {
        // A row without a name has not been given its option yet, so there is nothing to load
        // from.
        if (!optionName.isEmpty())
            Load(optionName);
    });
}

void GameOptionDrawer::OnDisabled()
{
    LocalizationController::OnActiveLocalizationChanged.Unsubscribe(this);
}

} // namespace Vorlane::UI

#include "moc_GameOptionDrawer.cpp"
