/*
 * Loads and saves option values in the preferences, under the option's name. A load hands the
 * current default to the preferences as the fallback, so an untouched option follows its default,
 * be it local or remote. A save goes through SaveValue, which leaves the storing to the
 * SaveValueInternal of the option's class and then notifies the adapter.
 */
#include "Runtime/Game/GameOptions.h"

#include "Platform/Device/Preferences.h"
#include "Runtime/RemoteConfig/RemoteConfigController.h"
#include "Runtime/VorlaneAdapter.h"

namespace Vorlane {

SubTypes GameOption::ListSubTypes()
{
    return {"kind",
            {SubType::Of<GameOption, GameOptionBool>("Bool"), SubType::Of<GameOption, GameOptionInteger>("Integer"),
             SubType::Of<GameOption, GameOptionString>("String"), SubType::Of<GameOption, GameOptionList>("List")}};
}

template <class T>
T GameOptionBase<T>::GetDefaultValue() const
{
    return defaultSource == DefaultOptionSource::REMOTE_CONFIG
               ? RemoteConfigController::GetRCValueForStruct(rcKey, defaultValue)
               : defaultValue;
}

template <class T>
void GameOptionBase<T>::SaveValue(const T& value)
{
    // Stored before the adapter is told, so that a handler that loads the option finds the new
    // value.
    SaveValueInternal(value);
    VorlaneAdapter::OnGameOptionModified(name);
}

// The template's members are defined in this file, and the header declares these instantiations
// `extern`, so an option with another value type needs its own line here.
template class GameOptionBase<bool>;
template class GameOptionBase<int>;
template class GameOptionBase<QString>;

bool GameOptionBool::LoadValue()
{
    // Only a stored 1 reads as true; any other number is false.
    return Preferences::GetInt(name, GetDefaultValue() ? 1 : 0) == 1;
}

void GameOptionBool::SaveValueInternal(const bool& value)
{
    Preferences::SetInt(name, value ? 1 : 0);
}

int GameOptionInteger::LoadValue()
{
    return Preferences::GetInt(name, GetDefaultValue());
}

void GameOptionInteger::SaveValueInternal(const int& value)
{
    Preferences::SetInt(name, value);
}

QString GameOptionString::LoadValue()
{
    return Preferences::GetString(name, GetDefaultValue());
}

void GameOptionString::SaveValueInternal(const QString& value)
{
    Preferences::SetString(name, value);
}

QString GameOptionList::LoadValue()
{
    if (options.isEmpty()) {
        Debug::LogErrorFormat("Trying to get setting {0}, no options supplied in scriptable object.", name);
        return {};
    }

    // The stored number is a position, so reordering `options` changes what a stored choice means.
    // A default that is not in the list gives -1, which the check below logs and turns into the
    // first option.
    const int index = Preferences::GetInt(name, static_cast<int>(options.indexOf(GetDefaultValue())));
    if (index < 0 || index >= options.size()) {
        Debug::LogException(DataError(Format("Trying to get setting {0}, value on index {1}.", name, index)));
        return options.front();
    }
    return options[index];
}

void GameOptionList::SaveValueInternal(const QString& value)
{
    const auto index = static_cast<int>(options.indexOf(value));
    if (index < 0) {
        Debug::LogException(
            DataError(Format("Trying to save setting {0}, {1} not found in supplied options.", name, value)));
    }
    // A text that is not in the list has index -1, and is stored as 0.
    Preferences::SetInt(name, std::max(index, 0));
}

} // namespace Vorlane
