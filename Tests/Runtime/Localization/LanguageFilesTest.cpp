/*
 * Compares the packaged language files with each other and with the source code, without starting
 * the app. The files are read from the source tree, regular expressions pick out placeholders,
 * markup and keys, and English serves as the measure for the other languages. One test finds texts
 * that a translation lacks or has too many of, the other finds keys named in code, templates or
 * settings that English does not know.
 */
#include "Platform/Device/Installation.h"
#include "Runtime/Localization/LocalizationKeys.h"
#include "Tests/Support/Printers.h"

#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <gmock/gmock.h>

namespace Vorlane {
namespace {

/// The build's settings folder is a link into the source tree.
QDir SourceTree()
{
    // canonicalPath follows the link to Content/Settings, and two steps up from there is the root
    // of the source tree.
    return QDir(Installation::ContentFolder("yatzy") + "/Settings").canonicalPath() + "/../..";
}

QByteArray Read(const QString& path)
{
    // filePath returns an absolute path unchanged, so both paths from the root and those of a
    // directory iterator work. A file that does not open fails the test and reads as empty.
    QFile file(SourceTree().filePath(path));
    EXPECT_TRUE(file.open(QFile::ReadOnly)) << qPrintable(path);
    return file.readAll();
}

QJsonObject TextsOf(const QString& source, const QString& language)
{
    // The source "vl" and the language "en" give vllocalization_en.json.
    const QString path = QString("Content/Packaged/languages/%1localization_%2.json").arg(source, language);
    return QJsonDocument::fromJson(Read(path)).object();
}

QStringList Matches(const QString& text, const QRegularExpression& pattern)
{
    QStringList found;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text))
        found.append(match.captured(match.lastCapturedIndex()));
    return found;
}

/// Sorted, since a translation may reorder them. A stray brace counts too.
QStringList PlaceholdersAndMarkup(const QJsonValue& text)
{
    // For "<b>{0}</b> {" it finds <b>, {0}, </b> and the single brace. The last alternative
    // catches only what the first two could not pair.
    static const QRegularExpression pattern(R"(<[^>]*>|\{[^{}]*\}|[{}<>])");
    QStringList found = Matches(text.toString(), pattern);
    found.sort();
    return found;
}

/// The whole keys in quotes. One that the code completes ends in an underscore or is followed by a plus.
QStringList KeysWrittenIn(const QString& folder)
{
    // Needs at least two parts after the prefix, so "VL_RateApp_Title" is found. "VL_RateApp_" is
    // not, as the quote must follow a letter or digit. The raw string has its own delimiter
    // because the pattern contains a bracket followed by a quote.
    static const QRegularExpression pattern(R"re("((?:VL|GM)_(?!Analytics)[A-Za-z]+(?:_[A-Za-z0-9]+)+)"(?! \+))re");
    QStringList keys;
    QDirIterator files(SourceTree().filePath(folder), {"*.h", "*.cpp", "*.qml", "*.json"}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext())
        keys += Matches(Read(files.next()), pattern);
    return keys;
}

TEST(LanguageFiles, EveryOfferedLanguageHasEveryTextWithTheSamePlaceholdersAndMarkup)
{
    const QJsonDocument defaults = QJsonDocument::fromJson(Read("Content/Settings/RemoteConfigDefault.json"));
    const QStringList languages = defaults["RCVL_LOCALIZATION_CONFIG"].toVariant().toStringList();
    EXPECT_THAT(languages, testing::UnorderedElementsAre("de", "en", "es", "fr", "it", "pt", "ru"));

    for (const QString source : {"vl", "gm"}) {
        const QJsonObject english = TextsOf(source, "en");
        for (const QString& language : languages) {
            SCOPED_TRACE(qPrintable(source + ' ' + language));
            QJsonObject texts = TextsOf(source, language);
            for (const QString& key : english.keys()) {
                // Takes each English key out of the translation, so that whatever is left
                // afterwards is unknown to English. A missing key gives an empty text and fails
                // below.
                const QJsonValue text = texts.take(key);
                EXPECT_FALSE(text.toString().isEmpty()) << qPrintable(key) << " has no text";
                EXPECT_EQ(PlaceholdersAndMarkup(text), PlaceholdersAndMarkup(english[key])) << qPrintable(key);
            }
            EXPECT_THAT(texts.keys(), testing::IsEmpty()) << "English lacks these keys";
        }
    }
}

TEST(LanguageFiles, EnglishHasEveryKeyThatCodeTemplatesOrSettingsName)
{
    QStringList named = KeysWrittenIn("Runtime") + KeysWrittenIn("Content/Settings");
    // Guards against a search that finds nothing, with which the loop below would check no written
    // key and still pass.
    ASSERT_THAT(named, testing::Contains("VL_RateApp_Title"));
    for (const auto key : EnumValues<VL_Localization_Key>())
        named.append(ToString(key));
    for (const auto key : EnumValues<GM_Localization_Key>())
        named.append(ToString(key));

    const QStringList english = TextsOf("vl", "en").keys() + TextsOf("gm", "en").keys();
    for (const QString& name : named) {
        // Templates carry the same prefix, and a family of keys is named by its stem.
        const auto isNamed = [&](const QString& key) { return key == name || key.startsWith(name + '_'); };
        // Names ending in "View" are templates and not texts. For the others a longer key is
        // enough: a name "VL_A" is met by "VL_A_1", but not by "VL_AB".
        EXPECT_TRUE(name.endsWith("View") || std::ranges::any_of(english, isNamed)) << qPrintable(name);
    }
}

} // namespace
} // namespace Vorlane
