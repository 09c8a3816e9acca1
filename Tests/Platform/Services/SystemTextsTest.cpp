/*
 * Checks the table of system texts in two ways: each text exists in each of the seven languages
 * with matching placeholders, and an unknown language falls back to English.
 */
#include "Platform/Services/Native/SystemTexts.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <set>

namespace Platform {
namespace {

// A set, so neither order nor repetition counts: "{0} of {1}" and "{1}: {0}, {0}" both give {0}
// and {1}.
std::set<QString> Placeholders(const QString& text)
{
    std::set<QString> found;
    for (const QRegularExpressionMatch& match : QRegularExpression(R"(\{\d+\})").globalMatch(text))
        found.insert(match.captured());
    return found;
}

TEST(SystemTextsTest, EveryTextIsWrittenInEveryLanguageWithTheSamePlaceholders)
{
    ASSERT_EQ(SystemLanguages(), QStringList({"en", "de", "es", "fr", "it", "pt", "ru"}));
    for (const EnumInfo::Member& member : EnumInfoOf<SystemText>().Members()) {
        const auto text = static_cast<SystemText>(member.value);
        const QString english = SystemString(text, "en");
        ASSERT_FALSE(english.isEmpty()) << member.name.toStdString();
        for (const QString& language : SystemLanguages()) {
            const QString translated = SystemString(text, language);
            const std::string where = (member.name + " in " + language).toStdString();
            EXPECT_FALSE(translated.trimmed().isEmpty()) << where;
            EXPECT_EQ(Placeholders(translated), Placeholders(english)) << where;
            // English is not compared with itself, and Ok may read the same in another language.
            if (language != "en" && text != SystemText::Ok)
                EXPECT_NE(translated, english) << where << " is still English";
        }
    }
}

TEST(SystemTextsTest, ALanguageTheSystemLacksReadsEnglish)
{
    // The code has to match exactly, so "EN" and "german" count as unknown, as does an empty code.
    for (const QString& language : {"zh", "", "EN", "german"})
        EXPECT_EQ(SystemString(SystemText::Cancel, language), "Cancel") << language.toStdString();
    EXPECT_EQ(SystemString(SystemText::Cancel, "ru"), "Отмена");
}

} // namespace
} // namespace Platform
