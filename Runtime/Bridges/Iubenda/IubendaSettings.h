#pragma once

#include "Platform/Data/Record.h"
#include "Runtime/Misc/VorlaneSettingsBase.h"

namespace Vorlane {

struct IubendaSettings : VorlaneSettingsBase<IubendaSettings> {
    static constexpr auto reference = "iubendaSettings";

    /// The service's base URL, ending in "/".
    QString domain;
    /// Never log it.
    QString ApiKey;
    QString termsAndConditionsLink;
    QString privacyAndCookiesLink;
    /// The service wants a mail address for each subject, and gets the user's id at this domain.
    QString subjectMailDomain;

    RECORD_FIELDS(domain, ApiKey, termsAndConditionsLink, privacyAndCookiesLink, subjectMailDomain)
};

} // namespace Vorlane
