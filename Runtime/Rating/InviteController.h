#pragma once

#include "Runtime/BaseService.h"

namespace Vorlane {

/// Lets the player invite friends.
class InviteController : public BaseService<InviteController> {
public:
    /// Opens the share sheet with an invitation; `origin` tells analytics where the player asked for it.
    static void Invite(const QString& /*origin*/) {}
};

} // namespace Vorlane
