#pragma once

#include "Platform/Engine/Event.h"
#include "Platform/Engine/Task.h"
#include "Runtime/Namespaces.h"

namespace Vorlane::UI {

/// A stand-alone setting, which its host screen initialises and saves.
class IGeneralSetting {
public:
    virtual ~IGeneralSetting() = default;

    virtual void Init() = 0;
    virtual Task<bool> Save() = 0;

    bool modified() const { return isModified; }
    void SetModified(bool value)
    {
        if (std::exchange(isModified, value) != value)
            OnSettingModifiedStateChanged.Raise(value);
    }

    Event<bool> OnSettingModifiedStateChanged;

private:
    bool isModified = false;
};

} // namespace Vorlane::UI
