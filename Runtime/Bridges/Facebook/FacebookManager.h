#pragma once

#include "Runtime/BaseService.h"

namespace Vorlane {

/// Starts the social network's kit once the player's consent is known, so that its collection of the advertiser id
/// follows that answer for the rest of the run.
class FacebookManager : public BaseService<FacebookManager> {
protected:
    Task<> InitializeInternal() override;

private:
    void OnFBInitComplete();
};

} // namespace Vorlane
