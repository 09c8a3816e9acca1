#pragma once

#include <QString>
#include <QStringList>

namespace Platform::UserNames {

/// The kind of name that people give themselves online, such as "lucky7" or "Maya84": a few ASCII characters, few
/// enough to stand whole above a column of the score sheet.
QString Generate();
/// Every name that `Generate` can hand out, for whoever must make room for the longest.
QStringList Every();

} // namespace Platform::UserNames
