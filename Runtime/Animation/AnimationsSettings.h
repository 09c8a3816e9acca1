#pragma once

#include "Platform/Data/Record.h"
#include "Runtime/Currencies/VirtualCurrencyType.h"
#include "Runtime/Misc/VorlaneSettingsBase.h"

#include <map>

namespace Vorlane::Animations {

/// A reward pop-up made for certain currencies.
struct CurrencyAnimationSettings {
    /// `VirtualCurrencyType` flags.
    int currencies = 0;
    QString animationTemplate;

    RECORD_FIELDS(currencies, animationTemplate)
};

/// The names of the templates that the animation service plays.
struct AnimationsSettings : VorlaneSettingsBase<AnimationsSettings> {
    static constexpr auto reference = "animationsSettings";

    /// The pop-up for a reward that no entry of `CurrencyAnimationsSettings` covers.
    QString DynamicCurrenciesAnimationTemplate;
    std::map<Currencies::VirtualCurrencyType, QString> DynamicCurrencyAnimationItems;
    /// The first entry that covers all currencies of a reward is used.
    std::vector<CurrencyAnimationSettings> CurrencyAnimationsSettings;
    QString XPGainAnimationTemplate;
    QString LevelUpAnimationTemplate;
    bool UseEndAnimations = true;
    QString WinAnimationTemplate;
    QString LoseAnimationTemplate;
    QString AnimationCanvas;

    RECORD_FIELDS(DynamicCurrenciesAnimationTemplate, DynamicCurrencyAnimationItems, CurrencyAnimationsSettings,
                  XPGainAnimationTemplate, LevelUpAnimationTemplate, UseEndAnimations, WinAnimationTemplate,
                  LoseAnimationTemplate, AnimationCanvas)
};

} // namespace Vorlane::Animations
