#include "Runtime/Misc/Utilities/DeviceDates.h"

#include "Runtime/Common.h"

#include <QDateTime>
#include <QRegularExpression>

namespace Vorlane {

QString DeviceDateText(DateTime date)
{
    const QLocale locale = Common::GetCurrentCulture();
    const QString pattern = locale.dateFormat(QLocale::ShortFormat).replace(QRegularExpression("y+"), "yyyy");
    return locale.toString(QDate(date.Year(), date.Month(), date.Day()), pattern);
}

QString DeviceDateTimeText(DateTime date)
{
    const QLocale locale = Common::GetCurrentCulture();
    // The long form differs from the one wanted only by its time zone.
    const QString pattern = locale.timeFormat(QLocale::LongFormat).remove('t').trimmed();
    return DeviceDateText(date) + " " + locale.toString(QTime(date.Hour(), date.Minute(), date.Second()), pattern);
}

} // namespace Vorlane
