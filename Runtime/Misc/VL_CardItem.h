#pragma once

#include "Runtime/AssetBundles/ABAddress.h"

namespace Vorlane {

/// An illustrated card of the rules, or of other information.
struct VL_CardItem {
    /// Without an object name the card has no picture.
    ABAddress imgAddress;
    QString titleKey;
    QString textIntroKey;
    /// Replaces the introduction when the card is expanded.
    QString textFullKey;

    RECORD_FIELDS(imgAddress, titleKey, textIntroKey, textFullKey)
};

} // namespace Vorlane
