#pragma once

#include "Platform/Data/Format.h"
#include "Platform/Data/Record.h"
#include "Runtime/DPI/ScreenQualityVariant.h"

#include <QColor>
#include <QLocale>
#include <QStringList>

#include <optional>

class QQuickItem;

namespace Vorlane {

class CryptoRandom;

enum class InternalFileLocation;
enum class KTR_Engagement;
enum class KTR_Lifecycle;

NAMED_ENUM(MobileDeviceType, Phone, Tablet);
NAMED_ENUM(ScreenOrientationSimple, Portrait, Landscape);

struct AndroidDisplayMetrics {
    double density = 0;
    int densityDPI = 0;
    int heightPixels = 0;
    int widthPixels = 0;
    double scaledDensity = 0;
    double xdpi = 0;
    double ydpi = 0;

    RECORD_FIELDS(density, densityDPI, heightPixels, widthPixels, scaledDensity, xdpi, ydpi)
};

/// How many games were finished on the day of this number.
struct GameFinishedDateAndCount {
    int date = 0;
    int count = 0;

    RECORD_FIELDS(date, count)
};

/// Small helpers that every module reaches for.
namespace Common {

// Files

QString persistentDataPath();
/// The folders that could hold the persistent data, best first. The simulated phone has no external storage.
QStringList persistentDataPaths();
QString persistentDataPathInternal();
std::optional<QString> persistentDataPathExternal();
/// The folder of these components below the root, created if its parent exists. None unless it can be written to.
std::optional<QString> GetPersistentDataPath(const QStringList& components);
/// Throws `FileError` for a file name that is absolute or has a ".." part.
QString ConvertRelativePathToAbsolute(InternalFileLocation location, const QString& relativeFileName);
/// Whether a file can be created in the folder.
bool IsDirectoryWritable(const QString& path);
/// The scheme that begins the address of a local file.
inline constexpr auto UriFileScheme = "file://";
/// A "file://" address of a file in the persistent-data folder. One that is such an address already stays as it is.
QString PathToPersistentDataPathUriString(const QString& fileName);

// Days

DateTime GetMilleniumDate();
/// The day number that saved data stores: whole days since 2000-01-01, of a local time unless said otherwise.
int DaysFromMillenium(DateTime dateTime);
DateTime MilleniumTimestampToDate(int days);
double MinutesDifference(DateTime previous, DateTime current);

// The device

/// The country of the device's locale, which need not be where the player is; may be empty.
QString CountryTwoLetterISOCode();
QLocale GetCurrentCulture();
std::optional<QLocale> GetCultureInfoLanguageAndCountry(const QString& language, const QString& country);
std::optional<QLocale> GetCultureInfoFromISOCurrencyCode(const QString& code);

AndroidDisplayMetrics DisplayMetricsAndroid();
/// Turns the screen and keeps it that way.
void ModifyScreenOrientation(ScreenOrientationSimple orientation);
/// From the sides in whole inches, so that it comes out below the real diagonal.
double DeviceDiagonalSizeInInches();
MobileDeviceType GetDeviceType();
ScreenQualityVariant GetScreenQualityVariant();

// Texts

/// Fills each "[Stat.<name>]" with the value of that statistic. With a bracket left open, nothing is filled.
QString ReplaceLocalKeywords(const QString& text);
QString GetLocalKeyword(const QString& keyword);

QString JoinStrings(const QStringList& texts);
QString BoolToStr(bool value);
QString KTRLifecycleAcronym(KTR_Lifecycle lifecycle);
QString KTREngagementAcronym(KTR_Engagement engagement);

template <class Range>
QString ListToString(const Range& items)
{
    QStringList texts;
    for (const auto& item : items)
        texts.append(FormatArg(item).ToString());
    return JoinStrings(texts);
}

/// What the support needs to know about the app, the device and the errors of this run.
QString GenerateSupportReport();

/// The helpers' unpredictable source, shared for the run.
CryptoRandom& RNG();
/// In lower-case hexadecimal.
QString GenerateSHA256(const QString& text);
QString GetUniqueKTRID(const QString& gameSpecificText);

// Colours and layout

/// `c1` at that opacity over `c2`.
QColor ColorBlendOpacity(const QColor& c1, const QColor& c2, double opacity);
/// 0 without a top bar.
double GetTopMenuHeightInPoints();
double GetTopMenuHeightInPixels();
/// 1 outside any canvas.
double GetParentCanvasScaleFactor(const QQuickItem* item);

} // namespace Common
} // namespace Vorlane
