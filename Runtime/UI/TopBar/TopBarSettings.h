/*
 * A settings record whose one field names the template that TopBarContainer uses for its content.
 */
#pragma once

#include "Platform/Data/Record.h"
#include "Runtime/Misc/VorlaneSettingsBase.h"

namespace Vorlane::UI {

struct TopBarSettings : VorlaneSettingsBase<TopBarSettings> {
    static constexpr auto reference = "topBarSettings";

    QString TopBarTemplate;

    RECORD_FIELDS(TopBarTemplate)
};

} // namespace Vorlane::UI
