/*
 * Keeps slider positions apart from option values: `ChosenValue` converts from one to the other,
 * for the label and for `SaveValue` alike.
 */
#pragma once

#include "Platform/Widgets/Slider.h"
#include "Runtime/UI/Components/Options/GameOptionDrawerBase.h"

namespace Vorlane::UI {

/// A `GameOptionInteger`, as a slider with one position for each step.
class GameOptionDrawerSlider : public GameOptionDrawerBase<int> {
    Q_OBJECT

public:
    TEMPLATE_REF(Platform::Slider, slider)
    TEMPLATE_REF(Platform::Label, txtValue)

protected:
    void OnCreated() override;
    void LoadCurrentValue() override;
    void SaveValue() override { gameOption->SaveValue(ChosenValue()); }

private:
    // With a `minValue` of 10 and a `step` of 5, position 3 is 10 + 5 * 3 = 25.
    int ChosenValue() const { return minValue + step * qRound(slider->Value()); }
    void UpdateTextValue() { txtValue->SetText(QString::number(ChosenValue())); }

    // Both are copied from the option at each load.
    int minValue = 0;
    int step = 0;
};

} // namespace Vorlane::UI
