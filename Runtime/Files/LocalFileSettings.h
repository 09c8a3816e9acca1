#pragma once

#include "Platform/Data/Record.h"
#include "Runtime/Misc/VorlaneSettingsBase.h"

namespace Vorlane {

/// The password and salt of the encrypted files. Files written with one pair can only be read with the same pair.
struct LocalFileSettings : VorlaneSettingsBase<LocalFileSettings> {
    static constexpr auto reference = "localFileSettings";

    QString Inputkey;
    QString Salt;

    RECORD_FIELDS(Inputkey, Salt)
};

} // namespace Vorlane
