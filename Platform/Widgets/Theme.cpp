#include "Platform/Widgets/Theme.h"

#include "Platform/Engine/PerRun.h"
#include "Platform/Engine/Templates.h"

#include <QFontMetricsF>
#include <QTimer>

#include <algorithm>
#include <array>
#include <ranges>
#include <vector>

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

/// The sizes to which a label shrinks lie between its least and the type scale's largest text sizes.
constexpr int leastShrunkSize = 10;
constexpr std::array textSizes{"sizeCaption", "sizeSmall", "sizeBody", "sizeHeading", "sizeTitle"};
constexpr std::array displaySizes{"sizeDisplay", "sizeHero"};
constexpr std::array weights{QFont::Medium, QFont::DemiBold, QFont::Bold, QFont::ExtraBold};

/// The fonts loaded ahead, held so that the system's font cache keeps them.
struct LoadedFonts : QObject {
    std::vector<QFont> fonts;
    std::size_t loaded = 0;

    bool Done() const { return loaded == fonts.size(); }

    void LoadNext()
    {
        if (Done())
            return;
        // Measuring loads the font for the script that every text starts in.
        std::ignore = QFontMetricsF(fonts[loaded++]).height();
        QTimer::singleShot(0, this, &LoadedFonts::LoadNext);
    }
};

std::vector<int> SizesDrawn()
{
    const auto sizeOf = [](const char* role) { return Templates::ThemeValue(role).toInt(); };
    std::vector<int> sizes;
    for (int size = leastShrunkSize; size <= std::ranges::max(std::views::transform(textSizes, sizeOf)); ++size)
        sizes.push_back(size);
    std::ranges::copy(std::views::transform(displaySizes, sizeOf), std::back_inserter(sizes));
    return sizes;
}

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

QFont FontOf(const QString& family, int pixelSize, int weight)
{
    QFont font = PerRun<Cache>().font;
    font.setFamilies({family});
    font.setPixelSize(pixelSize);
    font.setWeight(static_cast<QFont::Weight>(weight));
    return font;
}

void PreloadFonts()
{
    const Cache& theme = PerRun<Cache>();
    auto& fonts = PerRun<LoadedFonts>();
    for (const QString& family : {theme.textFont, theme.titleFont}) {
        for (const int size : SizesDrawn()) {
            for (const QFont::Weight weight : weights)
                fonts.fonts.push_back(FontOf(family, size, weight));
        }
    }
    QTimer::singleShot(0, &fonts, &LoadedFonts::LoadNext);
}

bool FontsPreloaded()
{
    return PerRun<LoadedFonts>().Done();
}

} // namespace Platform::Theme
