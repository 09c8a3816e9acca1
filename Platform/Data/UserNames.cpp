#include "Platform/Data/UserNames.h"

#include "Platform/Engine/Random.h"

#include <array>

namespace Platform::UserNames {
namespace {

// Short words, since a name must fit above a column of the score sheet on the narrowest phone.
constexpr std::array firstNames{"Ada",  "Ali",  "Anna", "Ben", "Dani", "Elif", "Emil", "Finn",
                                "Ines", "Kai",  "Lars", "Lea", "Luca", "Maya", "Mila", "Nico",
                                "Pia",  "Ravi", "Rosa", "Sam", "Tess", "Theo", "Yuki", "Zoe"};
constexpr std::array animals{"Ant",  "Bat",  "Bee",  "Cat",  "Crab", "Elk", "Emu",  "Fox",  "Hare", "Jay",
                             "Kiwi", "Lark", "Lynx", "Mole", "Owl",  "Pug", "Seal", "Toad", "Wren", "Yak"};
constexpr std::array adjectives{"Blue",  "Bold",  "Brave", "Calm",  "Cozy",  "Fuzzy", "Happy",
                                "Jolly", "Lucky", "Merry", "Quiet", "Sunny", "Swift", "Witty"};

/// One part of a name: a choice of words, written as they stand or in lower case.
using Part = QStringList;

template <std::size_t size>
Part Words(const std::array<const char*, size>& words, bool lowerCase = false)
{
    Part part;
    for (const char* word : words)
        part.append(lowerCase ? QString(word).toLower() : QString(word));
    return part;
}

Part Numbers(int least, int most)
{
    Part part;
    for (int number = least; number <= most; ++number)
        part.append(QString::number(number));
    return part;
}

/// The styles of name, each a sequence of parts.
const std::vector<std::vector<Part>>& Styles()
{
    static const std::vector<std::vector<Part>> styles{
        {Words(firstNames), Numbers(10, 99)},
        {Words(animals), Numbers(10, 99)},
        {Words(adjectives, true), Numbers(1, 9)},
        {Words(animals, true), {"_"}, Numbers(1, 9)},
    };
    return styles;
}

} // namespace

QString Generate()
{
    const std::vector<Part>& style = Styles().at(Random::Range(0, static_cast<int>(Styles().size())));
    QString name;
    for (const Part& part : style)
        name += part.size() == 1 ? part.front() : part.at(Random::Range(0, static_cast<int>(part.size())));
    return name;
}

QStringList Every()
{
    QStringList names;
    for (const std::vector<Part>& style : Styles()) {
        QStringList begun{""};
        for (const Part& part : style) {
            QStringList longer;
            for (const QString& start : begun) {
                for (const QString& word : part)
                    longer.append(start + word);
            }
            begun = std::move(longer);
        }
        names += begun;
    }
    return names;
}

} // namespace Platform::UserNames
