/*
 * Gathers the profile sheet's widgets as template references and splits its set-up into one
 * private step each for level, avatar, name and XP bar. ShowAsync is the one public method.
 */
#pragma once

#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/InputField.h"
#include "Runtime/AssetBundles/UI/ImageAB.h"
#include "Runtime/Avatar/AvatarPicker.h"
#include "Runtime/LevelAndExperience/UI/XPBarAnimator.h"
#include "Runtime/PlayerProfile/UI/StatisticsPanel.h"

namespace Vorlane {

/// The sheet with the player's avatar, name, level and statistics. Each change is saved at once.
class PlayerProfileScreen : public Behaviour {
    Q_OBJECT

public:
    TEMPLATE_REF(Vorlane::UI::VL_AbstractShowable, modal)
    TEMPLATE_REF(Label, playerLevelText)
    TEMPLATE_REF(Button, avatarEditButton)
    TEMPLATE_REF(ImageAB, avatarImg)
    TEMPLATE_REF(AvatarPicker, avatarPickerPopup)
    TEMPLATE_REF(InputField, usernameEdit)
    TEMPLATE_REF(XPBarAnimator, xpBarAnimator)
    TEMPLATE_REF(Label, xpToLvlUpText)
    TEMPLATE_REF(Label, totalXPText)
    TEMPLATE_REF(StatisticsPanel, statisticsPanel)

    Task<> ShowAsync();

private:
    // The statistics have no step of their own among these; StatisticsPanel fills itself through
    // its public Init.
    void Init();
    void InitPlayerLevel();
    void InitAvatar();
    void InitUsername();
    void InitXPBar();
    // Changes only the picture on the sheet; nothing is saved here.
    void RefreshAvatar(const ABAddress& address) { avatarImg->Set(address); }
};

} // namespace Vorlane
