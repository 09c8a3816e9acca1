#pragma once

#include <QString>
#include <QStringList>

namespace Vorlane {

/// A named value that the player can change.
template <class T>
class IGameOption {
public:
    virtual ~IGameOption() = default;

    virtual QString GetName() const = 0;
    virtual T GetDefaultValue() const = 0;
    /// Announces the change through `VorlaneAdapter::OnGameOptionModified`.
    virtual void SaveValue(const T& value) = 0;
    virtual T LoadValue() = 0;
};

/// An option whose value is one of a list.
class IGameOptionList {
public:
    virtual ~IGameOptionList() = default;

    virtual QStringList GetListOptions() const = 0;
};

} // namespace Vorlane
