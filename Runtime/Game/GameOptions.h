#pragma once

#include "Platform/Data/EnumNames.h"
#include "Platform/Data/Record.h"
#include "Runtime/Game/IGameOption.h"
#include "Runtime/Namespaces.h"

#include <memory>
#include <vector>

namespace Vorlane {

NAMED_ENUM(DefaultOptionSource, LOCAL, REMOTE_CONFIG);

/// What the option assets of all kinds have in common. The value lives in the preferences, under the option's name.
struct GameOption {
    virtual ~GameOption() = default;

    QString name;
    DefaultOptionSource defaultSource = DefaultOptionSource::LOCAL;
    /// The remote-configuration key of the default; its text is read as JSON.
    QString rcKey;
    /// A change takes effect only in a new game.
    bool MustStartNewGame = false;

    RECORD_FIELDS(name, defaultSource, rcKey, MustStartNewGame)
    static SubTypes ListSubTypes();
};

/// An option asset with a value of type `T`. Reading never stores, so that a changed default reaches every player who
/// has not touched the option.
template <class T>
class GameOptionBase : public GameOption, public IGameOption<T> {
public:
    QString GetName() const override { return name; }
    T GetDefaultValue() const override;
    void SaveValue(const T& value) override;

    T defaultValue{};

    void ListFields(auto& fields)
    {
        GameOption::ListFields(fields);
        fields(FIELDS(defaultValue));
    }

protected:
    virtual void SaveValueInternal(const T& value) = 0;
};

extern template class GameOptionBase<bool>;
extern template class GameOptionBase<int>;
extern template class GameOptionBase<QString>;

class GameOptionBool : public GameOptionBase<bool> {
public:
    bool LoadValue() override;

protected:
    void SaveValueInternal(const bool& value) override;
};

class GameOptionInteger : public GameOptionBase<int> {
public:
    int LoadValue() override;

    /// For the slider; saving does not enforce them.
    int minValue = 0;
    int maxValue = 0;
    int step = 1;

    void ListFields(auto& fields)
    {
        GameOptionBase::ListFields(fields);
        fields(FIELDS(minValue, maxValue, step));
    }

protected:
    void SaveValueInternal(const int& value) override;
};

class GameOptionString : public GameOptionBase<QString> {
public:
    QString LoadValue() override;

protected:
    void SaveValueInternal(const QString& value) override;
};

/// A choice among texts, stored as its index. A choice that is not in the list is logged and becomes the first.
class GameOptionList : public GameOptionBase<QString>, public IGameOptionList {
public:
    QString LoadValue() override;
    QStringList GetListOptions() const override { return options; }

    QStringList options;

    void ListFields(auto& fields)
    {
        GameOptionBase::ListFields(fields);
        fields(FIELDS(options));
    }

protected:
    void SaveValueInternal(const QString& value) override;
};

/// A list of option assets, in the order in which the settings sheet shows them.
struct GameOptionsSettings {
    std::vector<std::shared_ptr<GameOption>> items;

    RECORD_FIELDS(items)
};

} // namespace Vorlane
