#pragma once

#include "Runtime/BaseService.h"

namespace Vorlane {

/// Lets the player invite friends.
class InviteController : public BaseService<InviteController> {};

} // namespace Vorlane
