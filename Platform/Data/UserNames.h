#pragma once

#include <QString>

namespace Platform::UserNames {

/// The kind of name that people give themselves online, such as "lucky_otter" or "Nora84": at most 14 ASCII characters.
QString Generate();

} // namespace Platform::UserNames
