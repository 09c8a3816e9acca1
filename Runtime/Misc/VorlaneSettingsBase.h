#pragma once

#include "Platform/Engine/PerRun.h"
#include "Runtime/Misc/SettingsAssets.h"

namespace Vorlane {

/// The base of the settings asset `T`, a record that is read from a JSON file in `Content/Settings`:
///
///     struct AdsSettings : VorlaneSettingsBase<AdsSettings> {
///         static constexpr auto reference = "adsSettings"; // the member of ProjectSettings.json that names the file
///         bool muted = false;
///         RECORD_FIELDS(muted)
///     };
template <class T>
class VorlaneSettingsBase {
public:
    /// Read once per run, at start-up at the latest. Throws `SettingsError`.
    static const T& instance() { return Edit(); }

    /// For tests: changes last for the run and never reach the file.
    static T& Edit()
    {
        static_cast<void>(declared);
        return PerRun<Loaded>().asset;
    }

private:
    struct Loaded {
        Loaded() { SettingsAssets::Read(T::reference, Slot::Of(asset)); }
        T asset{};
    };

    static inline const bool declared = SettingsAssets::Declare([] { instance(); });
};

} // namespace Vorlane
