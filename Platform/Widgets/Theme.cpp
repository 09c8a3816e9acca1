#include "Platform/Widgets/Theme.h"

#include "Platform/Engine/PerRun.h"
#include "Platform/Engine/Templates.h"

namespace Platform::Theme {

namespace {

/// Every widget asks for its defaults, and finding the theme is slow.
struct Cache {
    Cache()
    {
        font.setFamilies({Templates::ThemeValue("textFont").toString()});
        font.setPixelSize(Templates::ThemeValue("sizeBody").toInt());
        font.setWeight(QFont::Medium);
        // Hinting would make a text's width depend on the scale of the window.
        font.setHintingPreference(QFont::PreferNoHinting);
    }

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

} // namespace Platform::Theme
