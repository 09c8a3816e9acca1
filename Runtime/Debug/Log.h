#pragma once

#include "Platform/Data/DateTime.h"
#include "Runtime/Namespaces.h"

namespace Vorlane {

enum class LogEntryType { Error, Assert, Warning, Log, Exception };

/// One entry of the captured log.
struct Log {
    LogEntryType Type = LogEntryType::Log;
    /// For an exception: a line break, then the exception's type and message.
    QString Message = {};
    /// The name of whoever logged; may be empty.
    QString Context = {};
    DateTime logTimeUTC = {};
    /// Counted from the first entry of the run.
    TimeSpan logTimeSinceStartup = {};

    /// What `logTimeSinceStartup` would be for an entry made now.
    static TimeSpan GetTimeSinceStartup();

    QString FormattedContext() const;
    QString FormattedMessage() const;

    /// The forms with a colour, such as "#FF0000", give markup for a label.
    QString ToString() const { return FormattedMessage(); }
    QString ToString(const QString& color) const;
    QString ToTimedString() const;
    QString ToTimedString(const QString& color) const;

    /// Whether the context or the message contains `filter`, in any case.
    bool MatchFilter(const QString& filter) const;
};

} // namespace Vorlane
