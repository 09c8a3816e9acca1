#pragma once

#include "Runtime/BaseService.h"

namespace Vorlane::IAP {

/// Sells the in-app products.
class IAPController : public BaseService<IAPController> {};

} // namespace Vorlane::IAP
