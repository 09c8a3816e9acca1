/*
 * Fills the profile screen from the controller's stored values and sends the player's edits back
 * to it. Each showing runs Init first, which settles owed levels, then fills the level, avatar,
 * name, experience bar and statistics, and only then opens the window.
 */
#include "Runtime/PlayerProfile/UI/PlayerProfileScreen.h"

#include "Platform/Engine/TemplateType.h"
#include "Runtime/Localization/LocalizationController.h"
#include "Runtime/Localization/LocalizationKeys.h"
#include "Runtime/PlayerProfile/PlayerProfileController.h"

namespace Vorlane {

TEMPLATE_TYPE(PlayerProfileScreen);

using Profile = PlayerProfileController;

Task<> PlayerProfileScreen::ShowAsync()
{
    Init();
    avatarPickerPopup->Init();
    return modal->ShowAsync();
}

void PlayerProfileScreen::Init()
{
    // Levels may be owed since the requirements were lowered.
    Profile::TryLevelUp(true, false).Forget();
    // Comes after the level-up so that the new level can be shown. If an earlier step still holds
    // the controller's queue, the level changes only after these texts are filled.
    InitPlayerLevel();
    InitAvatar();
    InitUsername();
    InitXPBar();
    statisticsPanel->Init();
}

void PlayerProfileScreen::InitPlayerLevel()
{
    playerLevelText->SetText(QString::number(Profile::CurrentLevel()));
}

void PlayerProfileScreen::InitAvatar()
{
    // Set once by hand, as the event reports later changes only.
    RefreshAvatar(Profile::AvatarImageAddress());
    Profile::AvatarChange.Subscribe(this, &PlayerProfileScreen::RefreshAvatar);
    avatarEditButton->Clicked.Subscribe(avatarPickerPopup.data(), &AvatarPicker::Show);
}

void PlayerProfileScreen::InitUsername()
{
    usernameEdit->SetText(Profile::Username());
    // The name is stored when editing ends, not with each letter.
    usernameEdit->EditEnded.Subscribe(this, &Profile::SetUsername);
}

void PlayerProfileScreen::InitXPBar()
{
    const int level = Profile::CurrentLevel();
    const int total = Profile::GetTotalXpForLevel(level);
    // Adding 1LL widens the sum, so the largest int as a level does not overflow.
    xpToLvlUpText->SetText(LocalizationController::GetString(
        VL_Localization_Key::VL_PlayerProfile_XpToLevel,
        {XPBar::FormatXPValue(Profile::GetRemainingXpForLevel(level)), QString::number(level + 1LL)}));
    totalXPText->SetText(XPBar::FormatXPValue(total));
    // A level that cannot be left has no goal to show, so both texts are hidden. Otherwise they
    // would give the largest int as a requirement.
    for (Label* goal : {xpToLvlUpText.data(), totalXPText.data()})
        goal->SetActive(total != LevelsConfig::unreachable);
    xpBarAnimator->InitWithData(0, Profile::XP(), level);
    xpBarAnimator->AnimateXPGain().Forget();
}

} // namespace Vorlane

#include "moc_PlayerProfileScreen.cpp"
