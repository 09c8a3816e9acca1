#pragma once

namespace Vorlane::UserDataHelpers::VersionMigrator {

/// The place for a conversion that spans several records. There is none: each record upgrades itself when it loads.
inline void MigrateUserData() {}

} // namespace Vorlane::UserDataHelpers::VersionMigrator
