/*
 * Shares an invitation: it asks AppsFlyer for a personal link, joins it to a translated message
 * and counts the invitation in the user's statistics. The static Invite starts this without
 * waiting for it. A link that fails or comes late turns into an empty string, which
 * ShareInvitation replaces with the fallback link, so the share goes ahead either way.
 */
#include "Runtime/Rating/InviteController.h"

#include "Platform/Engine/Waits.h"
#include "Platform/Services/Native/ShareSheet.h"
#include "Platform/Services/Services.h"
#include "Runtime/Bridges/AppsFlyer/AppsFlyerManager.h"
#include "Runtime/Localization/LocalizationController.h"
#include "Runtime/Localization/LocalizationKeys.h"
#include "Runtime/Misc/GameSettings.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"

namespace Vorlane {
namespace {

constexpr int linkTimeoutSeconds = 10;

} // namespace

void InviteController::Invite(const QString& origin)
{
    if (instance().IsInitialized())
        instance().ShareInvitation(origin).Forget();
}

Task<QString> InviteController::GenerateUserInviteLink(int timeoutInSeconds)
{
    try {
        const Task<QString> request = AppsFlyerManager::GenerateAFUserInviteLink();
        if (co_await WithTimeout(request, timeoutInSeconds))
            co_return request.Result();
        instance().Log("Invite link request timed out.");
    } catch (const std::exception& error) {
        instance().LogException(error);
    }
    co_return QString();
}

Task<> InviteController::InitializeInternal()
{
    return AppsFlyerManager::instance().WaitUntilInitialized();
}

// Takes origin by value because Invite does not wait for this coroutine, and origin is read only
// after the awaits, when the caller's string may be gone.
Task<> InviteController::ShareInvitation(QString origin)
{
    const QString link = co_await GenerateUserInviteLink(linkTimeoutSeconds);

    const GameSettings& game = GameSettings::instance();
    const QString message = LocalizationController::GetString(
        VL_Localization_Key::VL_ShareApp_Message, {game.gameName, LocalizationController::GetString(game.gameTypeKey)});
    const Task<bool> sheet = Services::Get<ShareSheet>().Share(
        {.text = message + "\n" + (link.isEmpty() ? game.ktrShareLinkFallback : link)});

    // An invitation counts once the sheet has opened, whatever the player then does in it.
    if (!sheet.IsRunning())
        co_await sheet;
    // Reached with the sheet still open or after the await above has returned; an exception from
    // that await skips the count below.
    sheet.Forget();
    UserData::userStats().OnShareWithInviteTriggered(origin);
}

} // namespace Vorlane
