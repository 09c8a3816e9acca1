/*
 * Stands in for the social network's start by waiting a frame and noting the start in a journal.
 */
#include "Platform/Services/Reporting/LocalSocialNetwork.h"

#include "Platform/Engine/Waits.h"
#include "Platform/Services/Local/LocalStore.h"

namespace Platform {

std::unique_ptr<SocialNetwork> SocialNetwork::CreateLocal()
{
    return std::make_unique<LocalSocialNetwork>();
}

Task<> LocalSocialNetwork::Initialize()
{
    co_await NextFrame();
    LocalStore::Record(journal, "start", {{"collects_advertiser_id", collectsAdvertiserId}});
    // Set last, so IsInitialized stays false throughout the wait.
    initialized = true;
}

} // namespace Platform
