#pragma once

#include "Platform/Widgets/InputField.h"
#include "Runtime/UI/Components/Options/GameOptionDrawerBase.h"

namespace Vorlane::UI {

/// A text option, which is saved when the editing ends.
class GameOptionDrawerText : public GameOptionDrawerBase<QString> {
    Q_OBJECT

public:
    TEMPLATE_REF(Platform::InputField, inputField)

protected:
    void OnCreated() override { inputField->EditEnded.Subscribe(this, &GameOptionDrawerText::OnPlayerChange); }
    void LoadCurrentValue() override { inputField->SetTextWithoutNotify(gameOption->LoadValue()); }
    void SaveValue() override { gameOption->SaveValue(inputField->Text()); }
};

} // namespace Vorlane::UI
