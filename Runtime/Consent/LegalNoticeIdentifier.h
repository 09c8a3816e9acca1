#pragma once

#include "Platform/Data/EnumNames.h"

#include <array>

namespace Vorlane {

NAMED_ENUM(LegalNoticeIdentifier, PRIVACY_POLICY, COOKIE_POLICY, TERMS_CONDITIONS);

/// The consent service's name for the notice; the number of a value that is no member.
inline QString GetStringValue(LegalNoticeIdentifier notice)
{
    constexpr std::array names{"privacy_policy", "cookie_policy", "term"};
    return Platform::IsDefined(notice) ? names.at(static_cast<std::size_t>(notice)) : Platform::ToString(notice);
}

} // namespace Vorlane
