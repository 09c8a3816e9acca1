#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Task.h"
#include "Runtime/Namespaces.h"

namespace Vorlane::CurrenciesStore {

/// A popup that offers some currency for watching a video.
class FreeVCPopupBase : public Behaviour {
public:
    virtual Task<> WaitUntilHidden() = 0;
};

} // namespace Vorlane::CurrenciesStore
