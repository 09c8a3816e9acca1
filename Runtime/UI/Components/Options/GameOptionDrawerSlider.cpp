/*
 * Turns an integer option into slider positions counted in steps from `minValue`. The label is
 * renewed after a load, and before the save that a player's move causes.
 */
#include "Runtime/UI/Components/Options/GameOptionDrawerSlider.h"

#include "Platform/Engine/TemplateType.h"
#include "Runtime/Game/GameOptions.h"

namespace Vorlane::UI {

TEMPLATE_TYPE(GameOptionDrawerSlider);

void GameOptionDrawerSlider::OnCreated()
{
    slider->ValueChanged.Subscribe(this, [this] {
        UpdateTextValue();
        OnPlayerChange();
    });
}

void GameOptionDrawerSlider::LoadCurrentValue()
{
    auto& option = dynamic_cast<GameOptionInteger&>(*gameOption);
    minValue = option.minValue;
    step = option.step;
    // With a `minValue` of 10 and a `step` of 5, the value 25 stands at (25 - 10) / 5 = 3. A
    // `step` of 0 puts everything at 0 rather than divide by it.
    const auto positionOf = [this](int value) { return step == 0 ? 0 : (value - minValue) / step; };
    slider->SetWholeNumbers(true);
    slider->SetRange(0, positionOf(option.maxValue));
    // This does not notify, so the label needs the update below.
    slider->SetValueWithoutNotify(positionOf(option.LoadValue()));
    UpdateTextValue();
}

} // namespace Vorlane::UI

#include "moc_GameOptionDrawerSlider.cpp"
