/*
 * Translates class names between the code and the user files through two fixed tables. StoredName
 * turns the code's name into the one the files keep, and BindToType turns a name that an older
 * build stored into the current one. Neither keeps state, and a name without an entry passes
 * through unchanged.
 */
#include "Runtime/Files/VorlaneDeserializationBinder.h"

#include <array>

namespace Vorlane {

namespace {

struct Renaming {
    QLatin1StringView from;
    QLatin1StringView to;
};

using namespace Qt::StringLiterals;

/// Classes that the files keep in another namespace than the code does.
constexpr std::array storedElsewhere{
    Renaming{"Vorlane.ABAddress"_L1, "Vorlane.AssetBundles.ABAddress"_L1},
    Renaming{"Vorlane.HistoryFullItem"_L1, "HistoryFullItem"_L1},
    Renaming{"Vorlane.HistoryItemEntry"_L1, "HistoryItemEntry"_L1},
    Renaming{"Vorlane.ItemWithHistory"_L1, "ItemWithHistory"_L1},
    Renaming{"Vorlane.PlayerProfileData"_L1, "Vorlane.PlayerProfile.PlayerProfileData"_L1},
    Renaming{"Vorlane.VL_Analytics_Persona"_L1, "Vorlane.Analytics.VL_Analytics_Persona"_L1},
    Renaming{"Yatzy.YatzyUserStatisticType"_L1, "YatzyUserStatisticType"_L1},
};

/// Classes that have moved since older builds stored them.
constexpr std::array moved{
    Renaming{"RateOurAppSettings"_L1, "Rating.RateOurAppSettings"_L1},
    Renaming{"VL_Analytics_Persona"_L1, "Analytics.VL_Analytics_Persona"_L1},
    Renaming{"UserDataHelpers.VirtualCurrency"_L1, "Currencies.VirtualCurrency"_L1},
};

} // namespace

QString VorlaneDeserializationBinder::OwnLibraryName() const
{
    return "Vorlane, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
}

QString VorlaneDeserializationBinder::StoredName(const QString& className) const
{
    // The whole name has to match, so a name that merely contains an entry is left alone.
    for (const auto& [from, to] : storedElsewhere) {
        if (className == from)
            return to;
    }
    return className;
}

QString VorlaneDeserializationBinder::BindToType(const QString& typeName) const
{
    // Here a part of the name is enough, and the first matching entry ends the search:
    // "Vorlane.UserDataHelpers.VirtualCurrency" becomes "Vorlane.Currencies.VirtualCurrency".
    for (const auto& [from, to] : moved) {
        if (typeName.contains(from))
            return QString(typeName).replace(from, to);
    }
    return typeName;
}

} // namespace Vorlane
