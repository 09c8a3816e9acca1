#pragma once

#include "Runtime/BaseService.h"

namespace Vorlane {

/// The player's privacy consent, and the rules that say when it is needed.
class ConsentController : public BaseService<ConsentController> {
public:
    /// The player has given (true) or withdrawn (false) their consent.
    static inline Event<bool> ConsentChanged;

    static bool IsConsentRequired() { return false; }
    static bool IsCCPANoticeRequired() { return false; }
    static bool HaveConsent() { return true; }
};

} // namespace Vorlane
