#pragma once

#include "Platform/Data/DateTime.h"
#include "Runtime/Namespaces.h"

namespace Vorlane {

/// The short date as the device's locale writes it, with the whole year: "3/5/2026", "05.03.2026".
QString DeviceDateText(DateTime date);
/// The same followed by the time of day with its seconds.
QString DeviceDateTimeText(DateTime date);

} // namespace Vorlane
