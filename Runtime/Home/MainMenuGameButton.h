#pragma once

#include "Runtime/AssetBundles/ABAddress.h"
#include "Runtime/Game/GameStartedType.h"
#include "Runtime/Misc/VL_ColorSettings.h"

namespace Vorlane::Home {

struct ButtonAppearance {
    ABAddress backgroundAddress;
    ABAddress overlayImageAddress;
    QString defaultParameters;
    std::optional<VL_ColorSettings> textColorOverride;

    RECORD_FIELDS(backgroundAddress, overlayImageAddress, defaultParameters, textColorOverride)
};

/// Describes a button that starts or continues a game.
struct MainMenuGameButton {
    ButtonAppearance appearance;
    ABAddress gameModeIcon;
    QString textkey;
    QString rulesKey;
    /// The short text, for the popup of the first game.
    QString textkeyMini;
    bool isContinue = false;
    GameStartedType gameType = GameStartedType::Solo;
    QString optionalParameters;

    RECORD_FIELDS(appearance, gameModeIcon, textkey, rulesKey, textkeyMini, isContinue, gameType, optionalParameters)
};

} // namespace Vorlane::Home
