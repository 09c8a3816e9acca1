/*
 * Keeps an option's value in memory only, starting from what the constructor is given, and tells
 * the adapter about each save.
 */
#pragma once

#include "Runtime/Game/IGameOption.h"
#include "Runtime/VorlaneAdapter.h"

namespace Vorlane {

/// An option that is never stored, for a switch whose state lives elsewhere.
template <class T>
class GameOptionGeneric : public IGameOption<T> {
public:
    GameOptionGeneric(T byDefault, T current, QString optionName)
        : defaultValue(std::move(byDefault)), currentValue(std::move(current)), name(std::move(optionName))
    {
    }

    QString GetName() const override { return name; }
    T GetDefaultValue() const override { return defaultValue; }
    T LoadValue() override { return currentValue; }

    void SaveValue(const T& value) override
    {
        // Assigned before the adapter is told, so that a handler that calls `LoadValue` gets the
        // new value.
        currentValue = value;
        VorlaneAdapter::OnGameOptionModified(name);
    }

private:
    T defaultValue;
    T currentValue;
    QString name;
};

} // namespace Vorlane
