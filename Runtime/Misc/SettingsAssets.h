#pragma once

#include "Platform/Data/Shape.h"
#include "Runtime/Namespaces.h"

#include <optional>
#include <stdexcept>

namespace Vorlane {

/// A settings asset is missing or malformed. The message names it.
class SettingsError : public std::runtime_error {
public:
    SettingsError(const QString& asset, const QString& fault);
};

/// The files in `Content/Settings`. `ProjectSettings.json` maps each reference to the name of a JSON file beside it.
namespace SettingsAssets {

/// Throws `SettingsError`.
void Read(const QString& reference, Slot asset);

/// The text of a plain file of the folder; none when there is no such file.
std::optional<QString> ReadText(const QString& fileName);

/// Adds an asset to those that `LoadAll` loads. For static initialisers; always true.
bool Declare(void (*load)());

/// Loads every declared asset, so that a broken one stops start-up and not some later screen.
void LoadAll();

} // namespace SettingsAssets
} // namespace Vorlane
