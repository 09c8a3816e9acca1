#include "Platform/Widgets/Theme.h"

#include "Platform/Engine/PerRun.h"
#include "Platform/Engine/Templates.h"

#include <algorithm>

namespace Platform::Theme {

namespace {

/// Every widget asks for its defaults, and finding the theme is slow.
struct Cache {
    Cache()
    {
        font.setFamilies({textFont});
        font.setPixelSize(Templates::ThemeValue("sizeBody").toInt());
        font.setWeight(QFont::Medium);
        // Hinting would make a text's width depend on the scale of the window.
        font.setHintingPreference(QFont::PreferNoHinting);
    }

    QString titleFont = Templates::ThemeValue("titleFont").toString();
    QString textFont = Templates::ThemeValue("textFont").toString();
    QFont font;
    std::map<QString, QColor> colors;
};

} // namespace

QColor Color(const QString& role)
{
    const auto [entry, isNew] = PerRun<Cache>().colors.try_emplace(role);
    if (isNew)
        entry->second = Templates::ThemeValue(role).value<QColor>();
    return entry->second;
}

QFont Font()
{
    return PerRun<Cache>().font;
}

QString FamilyFor(const QString& family, const QString& text)
{
    const Cache& theme = PerRun<Cache>();
    const auto isCyrillic = [](QChar letter) { return letter.script() == QChar::Script_Cyrillic; };
    return family == theme.titleFont && std::ranges::any_of(text, isCyrillic) ? theme.textFont : family;
}

} // namespace Platform::Theme
