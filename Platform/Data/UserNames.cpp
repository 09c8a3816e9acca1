#include "Platform/Data/UserNames.h"

#include "Platform/Engine/Random.h"

#include <array>

namespace Platform::UserNames {
namespace {

constexpr std::array firstNames{"Ada",  "Ali",  "Anna",  "Ben",  "Carla", "Chloe", "Dani", "Elif", "Emil", "Finn",
                                "Hana", "Ines", "Jonas", "Kai",  "Lars",  "Lea",   "Luca", "Maya", "Mila", "Nico",
                                "Nora", "Omar", "Pia",   "Ravi", "Rosa",  "Sam",   "Tess", "Theo", "Yuki", "Zoe"};
constexpr std::array adjectives{"Blue",  "Bold",  "Brave",  "Calm",   "Cosmic", "Cozy",   "Fuzzy", "Happy", "Jolly",
                                "Lucky", "Merry", "Mighty", "Nimble", "Quiet",  "Sleepy", "Sunny", "Swift", "Witty"};
constexpr std::array nouns{"Acorn", "Badger", "Comet", "Cookie", "Falcon", "Gecko",  "Koala", "Mango",  "Maple",
                           "Moose", "Noodle", "Otter", "Panda",  "Pebble", "Roller", "Tiger", "Waffle", "Walrus"};

template <std::size_t size>
QString OneOf(const std::array<const char*, size>& words)
{
    return words.at(Random::Range(0, static_cast<int>(size)));
}

QString TwoDigits()
{
    return QString::number(Random::Range(10, 100));
}

constexpr std::array styles{
    +[]() -> QString { return OneOf(firstNames) + TwoDigits(); },
    +[]() -> QString { return OneOf(adjectives) + OneOf(nouns); },
    +[]() -> QString { return OneOf(adjectives) + OneOf(firstNames); },
    +[]() -> QString { return OneOf(adjectives).toLower() + "_" + OneOf(nouns).toLower(); },
    +[]() -> QString { return OneOf(firstNames).toLower() + "." + OneOf(nouns).toLower(); },
    +[]() -> QString { return OneOf(nouns) + "_" + TwoDigits(); },
};

} // namespace

QString Generate()
{
    return styles.at(Random::Range(0, static_cast<int>(styles.size())))();
}

} // namespace Platform::UserNames
