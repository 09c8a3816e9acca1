#pragma once

#include "Runtime/Game/IGameOption.h"
#include "Runtime/UI/Components/Options/GameOptionDrawer.h"

namespace Vorlane::UI {

/// A drawer for an option with a value of type `T`. Each change is written into the option at once.
template <class T>
class GameOptionDrawerBase : public GameOptionDrawer {
public:
    /// The option has to outlive the drawer. Either callback may be empty.
    void Init(IGameOption<T>& option, std::function<void(QString)> onOptionModified,
              std::function<void(T)> onOptionValueChanged = nullptr)
    {
        gameOption = &option;
        OnOptionModified = std::move(onOptionModified);
        OnOptionValueChanged = std::move(onOptionValueChanged);
        Load(option.GetName());
    }

protected:
    void OptionModified() final
    {
        if (OnOptionModified)
            OnOptionModified(gameOption->GetName());
        if (OnOptionValueChanged)
            OnOptionValueChanged(gameOption->LoadValue());
    }

    IGameOption<T>* gameOption = nullptr;

private:
    std::function<void(QString)> OnOptionModified;
    std::function<void(T)> OnOptionValueChanged;
};

} // namespace Vorlane::UI
