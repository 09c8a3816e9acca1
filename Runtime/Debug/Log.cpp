/*
 * Builds the texts of a log entry and dates it relative to the start of the run. The plain text
 * comes from FormattedMessage, and the timed, coloured and filtered forms all go through it, so a
 * change there shows in each of them.
 */
#include "Runtime/Debug/Log.h"

#include "Platform/Data/Format.h"
#include "Platform/Engine/Clock.h"
#include "Platform/Engine/PerRun.h"

namespace Vorlane {
namespace {

// The clock is read when the object is constructed, so the start is the moment PerRun first makes
// it for a run.
struct TimeStartup {
    double realTime = Clock::RealTime();
};

QString InColor(const QString& text, const QString& color)
{
    return Format("<color={0}>{1}</color>", color, MarkupText{text});
}

} // namespace

TimeSpan Log::GetTimeSinceStartup()
{
    const double start = PerRun<TimeStartup>().realTime;
    return TimeSpan::FromSeconds(Clock::RealTime() - start);
}

QString Log::FormattedContext() const
{
    return Context.isEmpty() ? QString() : "<b>" + Context + "</b>";
}

// Context "Shop" with message "opened" gives "<b>Shop</b> : opened"; without a context the message
// stands alone, with no separator.
QString Log::FormattedMessage() const
{
    return Context.isEmpty() ? Message : FormattedContext() + " : " + Message;
}

QString Log::ToString(const QString& color) const
{
    return InColor(ToString(), color);
}

QString Log::ToTimedString() const
{
    return Format("[{0:T}] - [{1:00.000}]: {2}", logTimeUTC, logTimeSinceStartup.TotalSeconds(), FormattedMessage());
}

QString Log::ToTimedString(const QString& color) const
{
    return InColor(ToTimedString(), color);
}

// An empty filter matches every entry.
bool Log::MatchFilter(const QString& filter) const
{
    return FormattedMessage().contains(filter, Qt::CaseInsensitive);
}

} // namespace Vorlane
