/*
 * Collects helpers for storage paths, dates, cultures, screen classes, keywords in texts, hashes
 * and colours. Device data, statistics and UI sizes are read at the moment of the call, so such
 * results can change between calls. A few helpers build on one another: the device type rests on
 * the diagonal, keyword replacement on the lookup of a single keyword, and the unique id on the
 * hash and the random generator.
 */
#include "Runtime/Common.h"

#include "Platform/Data/Crypto.h"
#include "Platform/Device/Device.h"
#include "Platform/Device/Orientation.h"
#include "Platform/Engine/PerRun.h"
#include "Platform/Engine/ScreenCanvas.h"
#include "Runtime/DPI/DPIController.h"
#include "Runtime/DPI/ScaleFactorUtilities.h"
#include "Runtime/Debug/Debug.h"
#include "Runtime/Files/InternalFileLocation.h"
#include "Runtime/Misc/Utilities/CryptoRandom.h"
#include "Runtime/UI/TopBar/TopBarBase.h"
#include "Runtime/UserDataHelpers/UserData.h"
#include "Runtime/UserDataHelpers/UserStatistics.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <cmath>

namespace Vorlane::Common {
namespace {

constexpr QLatin1StringView statisticPrefix("Stat.");

constexpr double largestPhoneDiagonal = 6.5;
constexpr int narrowestTabletAspect = 2;
constexpr double largestSdScale = 1;
constexpr double smallestHdScale = 3;

std::optional<QLocale> FindCulture(std::predicate<const QLocale&> auto matches)
{
    const auto cultures = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    const auto found = std::ranges::find_if(
        cultures, [&](const QLocale& culture) { return culture != QLocale::c() && matches(culture); });
    return found != cultures.end() ? std::optional(*found) : std::nullopt;
}

} // namespace

QString persistentDataPath()
{
    return persistentDataPaths().first();
}

QStringList persistentDataPaths()
{
    // The internal path has to stay first, as persistentDataPath takes the first entry and relies
    // on the list not being empty.
    QStringList paths{persistentDataPathInternal()};
    if (const auto external = persistentDataPathExternal())
        paths.append(*external);
    return paths;
}

QString persistentDataPathInternal()
{
    return Device::Data().Path();
}

std::optional<QString> persistentDataPathExternal()
{
    return std::nullopt;
}

// The components form a path from the root: data and app give /data/app. Only the last level is
// created, so the parent has to exist.
std::optional<QString> GetPersistentDataPath(const QStringList& components)
{
    QString path = '/' + components.join('/');
    if (!QFileInfo(path).dir().exists())
        return std::nullopt;
    if (!QFileInfo::exists(path)) {
        Debug::Log("creating directory: " + path);
        QDir().mkdir(path);
    }
    // The outcome of mkdir is not looked at; a directory that could not be made fails this test
    // and ends in nullopt.
    if (IsDirectoryWritable(path))
        return path;
    Debug::LogWarning("persistent data path not writable: " + path);
    return std::nullopt;
}

QString ConvertRelativePathToAbsolute(InternalFileLocation location, const QString& relativeFileName)
{
    switch (location) {
    case InternalFileLocation::StreamingAssets: return Device::Packaged().PathOf(relativeFileName);
    case InternalFileLocation::PersistentDataPath: return Device::Data().PathOf(relativeFileName);
    case InternalFileLocation::RemoteConfigValue: return relativeFileName;
    case InternalFileLocation::Resources: break;
    }
    // Resources are named without their extension. A content path ending in .png has a suffix of 3
    // letters, so 4 characters go with the dot and icons/star.png becomes icons/star.
    const QString extension = QFileInfo(Device::Content().PathOf(relativeFileName)).suffix();
    return extension.isEmpty() ? relativeFileName : relativeFileName.chopped(extension.size() + 1);
}

bool IsDirectoryWritable(const QString& path)
{
    // Tries it out: a uniquely named file is created, and removed again when the temporary object
    // goes away. The empty path is ruled out first because QDir would take it for the current
    // directory.
    return !path.isEmpty() && QTemporaryFile(QDir(path).filePath("XXXXXX")).open();
}

QString PathToPersistentDataPathUriString(const QString& fileName)
{
    return fileName.startsWith(UriFileScheme) ? fileName : UriFileScheme + Device::Data().PathOf(fileName);
}

DateTime GetMilleniumDate()
{
    return {2000, 1, 1};
}

int DaysFromMillenium(DateTime dateTime)
{
    // Counts whole days: 31 January 2000 gives 30, and MilleniumTimestampToDate(30) leads back to
    // that date. The time of day is lost.
    return (dateTime - GetMilleniumDate()).Days();
}

DateTime MilleniumTimestampToDate(int days)
{
    return GetMilleniumDate().AddDays(days);
}

double MinutesDifference(DateTime previous, DateTime current)
{
    return (current - previous).TotalMinutes();
}

QString CountryTwoLetterISOCode()
{
    return Device::Profile().LocaleCountry();
}

QLocale GetCurrentCulture()
{
    const DeviceProfile& device = Device::Profile();
    const QLocale locale(device.locale);
    Debug::LogFormat("{0}|{1}|{2}|{3}", device.LocaleLanguage(), device.LanguageName(), device.LocaleCountry(),
                     QLocale::territoryToString(locale.territory()));
    return GetCultureInfoLanguageAndCountry(device.LocaleLanguage(), device.LocaleCountry()).value_or(locale);
}

// Names are compared exactly, in Qt's form of language, underscore and territory, so en and US
// match en_US but en and us match nothing.
std::optional<QLocale> GetCultureInfoLanguageAndCountry(const QString& language, const QString& country)
{
    return FindCulture(
        [name = QString(language + '_' + country)](const QLocale& culture) { return culture.name() == name; });
}

// Several countries share a currency such as EUR; the first matching locale in Qt's list is
// returned for it.
std::optional<QLocale> GetCultureInfoFromISOCurrencyCode(const QString& code)
{
    return FindCulture(
        [&](const QLocale& culture) { return culture.currencySymbol(QLocale::CurrencyIsoCode) == code; });
}

AndroidDisplayMetrics DisplayMetricsAndroid()
{
    const DeviceProfile& device = Device::Profile();
    return {.density = device.PixelsPerPoint(),
            .densityDPI = qRound(device.dpi),
            .heightPixels = device.PixelHeight(),
            .widthPixels = device.PixelWidth(),
            .scaledDensity = device.PixelsPerPoint(),
            .xdpi = device.dpi,
            .ydpi = device.dpi};
}

void ModifyScreenOrientation(ScreenOrientationSimple orientation)
{
    const bool landscape = orientation == ScreenOrientationSimple::Landscape;
    Orientation::SetLandscape(landscape);
    // The allowed rotations: landscape left and right, portrait, and portrait upside down.
    Debug::LogFormat("Orientation: Device type: {0}, {1},{2},{3},{4}", GetDeviceType(), landscape, landscape,
                     !landscape, false);
}

double DeviceDiagonalSizeInInches()
{
    // Each side is cut to whole inches before the diagonal is taken: 1080 by 2400 pixels at 400
    // dpi count as 2 by 6, about 6.3.
    const int inchesAcross = Device::Profile().PixelWidth() / DPIController::DPI();
    const int inchesDown = Device::Profile().PixelHeight() / DPIController::DPI();
    return std::hypot(inchesAcross, inchesDown);
}

MobileDeviceType GetDeviceType()
{
    const auto [shorter, longer] = std::minmax({Device::Profile().PixelWidth(), Device::Profile().PixelHeight()});
    // A tablet is both large and not too elongated. 1600 by 2560 pixels at 300 dpi count as 5 by 8
    // inches, about 9.4, and 2560 is below 3200, so that is one; a side ratio of 2 or more makes a
    // phone at any size.
    const bool tablet = DeviceDiagonalSizeInInches() > largestPhoneDiagonal && longer < narrowestTabletAspect * shorter;
    return tablet ? MobileDeviceType::Tablet : MobileDeviceType::Phone;
}

ScreenQualityVariant GetScreenQualityVariant()
{
    const double scale = ScaleFactorUtilities::ScaleFactor();
    if (scale <= largestSdScale)
        return ScreenQualityVariant::sd;
    return scale >= smallestHdScale ? ScreenQualityVariant::hd : ScreenQualityVariant::md;
}

QString ReplaceLocalKeywords(const QString& text)
{
    const QString opening = QString('[') + statisticPrefix;
    QString filled = text;
    // The search resumes one character after the last start, so a keyword left in place is not
    // found again and the loop ends. A replacement has at least one character, so a keyword
    // directly behind it is not missed.
    for (qsizetype start = -1; (start = filled.indexOf(opening, start + 1, Qt::CaseInsensitive)) >= 0;) {
        const qsizetype end = filled.indexOf(']', start);
        // One unclosed keyword returns the original text, without the replacements made so far.
        if (end < 0)
            return text;
        const QString keyword = filled.sliced(start, end - start + 1);
        filled.replace(start, keyword.size(), GetLocalKeyword(keyword));
    }
    return filled;
}

// [Stat.GemsWon] gives the statistic's number, with 0 as the fallback; an unknown statistic gives
// the keyword back with its brackets, and a text without the prefix comes back without them. The
// first and last characters are cut unseen, so the brackets have to be there.
QString GetLocalKeyword(const QString& keyword)
{
    QString inner = keyword.mid(1, keyword.size() - 2).trimmed();
    if (!inner.startsWith(statisticPrefix, Qt::CaseInsensitive))
        return inner;
    const auto statistic = ParseEnum<UserGameStatisticType>(inner.sliced(statisticPrefix.size()), Qt::CaseInsensitive);
    return statistic ? QString::number(UserData::userStats().GetStatValue(*statistic, 0)) : keyword;
}

QString JoinStrings(const QStringList& texts)
{
    return texts.join(", ");
}

QString BoolToStr(bool value)
{
    return value ? "true" : "false";
}

QString KTRLifecycleAcronym(KTR_Lifecycle lifecycle)
{
    return Format("LC{0}", static_cast<int>(lifecycle) + 1);
}

QString KTREngagementAcronym(KTR_Engagement engagement)
{
    return Format("ENG{0}", static_cast<int>(engagement) + 1);
}

QString GenerateSHA256(const QString& text)
{
    Debug::Log("Generating SHA256 hash");
    QByteArray ascii = text.toLatin1();
    // Turns bytes above 127 into question marks, so é and ü hash alike. The cast matters where
    // char is unsigned: there a plain comparison with 0 would never be true.
    std::ranges::replace_if(ascii, [](char byte) { return static_cast<signed char>(byte) < 0; }, '?');
    return Crypto::Sha256(ascii).toHex();
}

CryptoRandom& RNG()
{
    return PerRun<CryptoRandom>();
}

QString GetUniqueKTRID(const QString& gameSpecificText)
{
    const DateTime origin(1970, 6, 2, 4, 14, 54);
    // The random part sets apart two ids made on one device in the same tick. A later call gives a
    // different id, so one that must last has to be stored.
    const QString seed = Format("{0}-{1}-{2}-{3}", gameSpecificText, Device::Id(),
                                (DateTime::UtcNow() - origin).Ticks(), RNG().Next(std::numeric_limits<int>::max()));
    Debug::Log("STRING TO SHA: " + seed);
    return GenerateSHA256(seed);
}

// An opacity of 1 gives c1, 0 gives c2, and 0.25 takes a quarter of c1, alpha included. The clamp
// keeps the channels in the range of fromRgbF when opacity lies outside 0 to 1.
QColor ColorBlendOpacity(const QColor& c1, const QColor& c2, double opacity)
{
    const auto blend = [&](float (QColor::*channel)() const) {
        return std::clamp(std::lerp((c2.*channel)(), (c1.*channel)(), static_cast<float>(opacity)), 0.0F, 1.0F);
    };
    return QColor::fromRgbF(blend(&QColor::redF), blend(&QColor::greenF), blend(&QColor::blueF),
                            blend(&QColor::alphaF));
}

double GetTopMenuHeightInPoints()
{
    const UI::TopBarBase* bar = UI::TopBarBase::instance();
    return bar ? bar->GetHeightInPoints() : 0;
}

double GetTopMenuHeightInPixels()
{
    const UI::TopBarBase* bar = UI::TopBarBase::instance();
    return bar ? bar->GetHeightInPixels() : 0;
}

double GetParentCanvasScaleFactor(const QQuickItem* item)
{
    const ScreenCanvas* canvas = ScreenCanvas::Around(item);
    // An item outside a canvas gets the neutral factor 1, so multiplying or dividing by it changes
    // nothing.
    return canvas ? canvas->ScaleFactor() : 1;
}

} // namespace Vorlane::Common
