/*
 * Starts the social network's SDK after the consent controller is ready, and logs the login state
 * it ends up in.
 */
#include "Runtime/Bridges/Facebook/FacebookManager.h"

#include "Platform/Services/Reporting/SocialNetwork.h"
#include "Platform/Services/Services.h"
#include "Runtime/Consent/ConsentController.h"

namespace Vorlane {

Task<> FacebookManager::InitializeInternal()
{
    co_await ConsentController::instance().WaitUntilInitialized();
    SocialNetwork& sdk = Services::Get<SocialNetwork>();
    // Must precede `Initialize()`, so that the SDK starts with the right setting. Consent alone is
    // not enough: while `IsConsentRequired()` is true, collection stays off.
    sdk.SetAdvertiserIdCollectionEnabled(ConsentController::HaveConsent() && !ConsentController::IsConsentRequired());
    co_await sdk.Initialize();
    OnFBInitComplete();
}

void FacebookManager::OnFBInitComplete()
{
    const SocialNetwork& sdk = Services::Get<SocialNetwork>();
    Log(Format("Facebook Init Complete : LoggedIn [{0}]  - Initialized [{1}]", sdk.IsLoggedIn(), sdk.IsInitialized()));
}

} // namespace Vorlane
