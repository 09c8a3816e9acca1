#pragma once

#include "Runtime/BaseService.h"

namespace Vorlane {

/// The client of the consent web service.
class IubendaManager : public BaseService<IubendaManager> {};

} // namespace Vorlane
