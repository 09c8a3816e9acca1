/*
 * Gives the row's button its click action.
 */
#include "Runtime/UI/Components/Options/GameOptionDrawerButton.h"

#include "Platform/Engine/TemplateType.h"

namespace Vorlane::UI {

TEMPLATE_TYPE(GameOptionDrawerButton);

void GameOptionDrawerButton::SetButtonAction(std::function<void()> action)
{
    // Without this, a second call would leave the old action subscribed beside the new one.
    button->Clicked.Clear();
    button->Clicked.Subscribe(this, std::move(action));
}

} // namespace Vorlane::UI

#include "moc_GameOptionDrawerButton.cpp"
