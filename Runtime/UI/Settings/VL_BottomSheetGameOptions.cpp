/*
 * Shows the options of the game and of the app in a bottom sheet, saves them when it closes, and
 * then offers a new game if a changed option calls for one. `Prompt` stores the options and the
 * callback before it shows the sheet. Changes arrive in `OnAnyGameOptionChanged`, which collects
 * the need for a new game in `requestNewGame`; `OnSaveClicked` reads and clears it.
 */
#include "Runtime/UI/Settings/VL_BottomSheetGameOptions.h"

#include "Platform/Engine/TemplateType.h"
#include "Runtime/Game/GameflowController.h"
#include "Runtime/Localization/LocalizationKeys.h"
#include "Runtime/Misc/ProjectSettings.h"
#include "Runtime/Misc/UI/VL_AutoLayoutComponentHandler.h"
#include "Runtime/State/HomeState.h"
#include "Runtime/State/StateController.h"
#include "Runtime/UI/Components/Options/GameOptionDrawerButton.h"
#include "Runtime/UI/ModalManager.h"
#include "Runtime/UI/VL_ConfirmationPopup.h"

namespace Vorlane::UI {

namespace {

// Empty entries are skipped, and a name that is not in the list needs no new game, so the caller
// can ask both lists about the same name.
bool NeedsNewGame(const VL_BottomSheetGameOptions::Options& options, const QString& name)
{
    const auto found =
        std::ranges::find_if(options, [&](const auto& option) { return option && option->name == name; });
    return found != options.end() && (*found)->MustStartNewGame;
}

void OnRestartConfirmationComplete(ConfirmationOption answer)
{
    // With any other answer the running game goes on.
    if (answer == ConfirmationOption::Yes)
        GameflowController::StartOrContinueGame(ContinuePolicy::FORCE_NEW_GAME, GameflowController::anyMode);
}

void OfferNewGame()
{
    ModalManager::RequestConfirmationPrompt(VL_Localization_Key::VL_GameOption_RestartConfirm_Title,
                                            VL_Localization_Key::VL_GameOption_RestartConfirm_Message,
                                            ConfirmationOption::Yes | ConfirmationOption::No, "RESTART")
        .SetCallback(&OnRestartConfirmationComplete)
        .SetHighlightedOption(ConfirmationOption::Yes)
        .SetSize(PopupSize::SMALL)
        .SetHighlightWithPlainButton()
        .Show();
}

} // namespace

TEMPLATE_TYPE(VL_BottomSheetGameOptions);

void VL_BottomSheetGameOptions::OnCreated()
{
    auto* layout = VL_AutoLayoutComponentHandler::AddAutoLayoutController(optionsParent);
    bottomSheet->OnShownAction = [layout] { layout->DisableLayoutControllersAtEndOfFrame(); };
    // Saving depends on the sheet's closing, so the options need no save button here.
    bottomSheet->Closed.Subscribe(this, &VL_BottomSheetGameOptions::OnSaveClicked);
    // A uniformizer that is already set is kept.
    if (!optionTextUniformizer)
        optionTextUniformizer = optionsParent->AddComponent<TextSizeUniformizer>();
}

VL_BottomSheetGameOptions& VL_BottomSheetGameOptions::Prompt(const LocalizationKeyGroup& titleKey,
                                                             ScreenType screenType, Options options,
                                                             std::function<void(QString)> onGameOptionChanged)
{
    gameOptions = std::move(options);
    appOptions = ProjectSettings::Instance().appOptions.items;
    OnGameOptionChanged = std::move(onGameOptionChanged);
    // The last close left this true, and changes made now would then not count towards a new game.
    savingOptions = false;
    bottomSheet->screenDefinition.ScreenType = screenType;
    bottomSheet->SetTitle(titleKey);
    bottomSheet->Show();
    return *this;
}

void VL_BottomSheetGameOptions::CreateOptionCategory(const QString& titleLocalizedKey)
{
    Instantiate<LocalizedText>(optionCategoryTemplate.get(), optionsParent)->Set(titleLocalizedKey);
}

void VL_BottomSheetGameOptions::CreateOptions(const Options& options)
{
    for (const auto& option : options) {
        // The option's type decides its control. An empty entry fails all four casts and is passed
        // over, as is an option of another type.
        if (auto* yesOrNo = dynamic_cast<GameOptionBool*>(option.get()))
            CreateOptionInternal(optionToggleTemplate, *yesOrNo);
        else if (auto* number = dynamic_cast<GameOptionInteger*>(option.get()))
            CreateOptionInternal(optionSliderTemplate, *number);
        else if (auto* choice = dynamic_cast<GameOptionList*>(option.get()))
            CreateOptionList(*choice);
        else if (auto* text = dynamic_cast<GameOptionString*>(option.get()))
            CreateOptionInternal(optionTextTemplate, *text);
    }
}

GameOptionDrawerButton& VL_BottomSheetGameOptions::CreateOptionButton(IGameOption<bool>& option)
{
    // The cast is to a reference, so it throws `std::bad_cast` if `optionButtonTemplate` yields
    // another kind of drawer.
    return dynamic_cast<GameOptionDrawerButton&>(*CreateOptionInternal(optionButtonTemplate, option));
}

void VL_BottomSheetGameOptions::UniformizeTitles()
{
    // The titles come from the drawers present at this moment, so this has to run again after more
    // are added.
    std::vector<Label*> titles;
    std::ranges::transform(drawedOptions, std::back_inserter(titles), &GameOptionDrawer::Title);
    optionTextUniformizer->Initialize(titles);
}

void VL_BottomSheetGameOptions::OnAnyGameOptionChanged(const QString& optionName)
{
    if (OnGameOptionChanged)
        OnGameOptionChanged(optionName);
    // Once an option has called for a new game, a later change that needs none does not take that
    // back. Changes that arrive while the drawers save still reach the callback above but are not
    // counted.
    if (!savingOptions)
        requestNewGame |= NeedsNewGame(gameOptions, optionName) || NeedsNewGame(appOptions, optionName);
}

void VL_BottomSheetGameOptions::OnSaveClicked()
{
    // This has to be set before the loop, because saving a drawer can report changes.
    savingOptions = true;
    for (GameOptionDrawer* drawer : drawedOptions)
        drawer->Save();
    // The exchange comes first in the condition, so the request is cleared in `HomeState` too,
    // where no new game is offered, and does not carry over to the next time the sheet closes.
    if (std::exchange(requestNewGame, false) && !StateController::IsIn<HomeState>())
        OfferNewGame();
}

} // namespace Vorlane::UI

#include "moc_VL_BottomSheetGameOptions.cpp"
