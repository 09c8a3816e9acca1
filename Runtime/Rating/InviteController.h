#pragma once

#include "Runtime/BaseService.h"

namespace Vorlane {

/// Lets the player invite friends.
class InviteController : public BaseService<InviteController> {
public:
    /// Opens the share sheet with an invitation; `origin` tells analytics where the player asked for it.
    /// Does nothing until the service is initialized.
    static void Invite(const QString& origin);

    /// The player's personal link; empty when the request fails or takes too long.
    static Task<QString> GenerateUserInviteLink(int timeoutInSeconds);

protected:
    Task<> InitializeInternal() override;

private:
    Task<> ShareInvitation(QString origin);
};

} // namespace Vorlane
