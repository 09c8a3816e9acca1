/*
 * Renders one sound, chosen by name from a table of recipe functions, and writes it to a WAV file;
 * a bad call or a failure prints to the error stream and exits with a failure code.
 */
#include "Tools/Sounds/Effects.h"
#include "Tools/Sounds/Music.h"

#include <iostream>
#include <map>

int main(int argc, char** argv)
{
    using namespace Sounds;
    const std::map<std::string_view, Sound (*)()> recipes = {
        {"ButtonClick", ButtonClick}, {"CombinationSelect", CombinationSelect},
        {"DiceRoll", DiceRoll},       {"DiceSelect", DiceSelect},
        {"Loading", Loading},         {"CornerTable", CornerTable},
        {"LastOrders", LastOrders},   {"Clover", Clover},
        {"SlowRiver", SlowRiver},
    };

    // The count comes first: without arguments, argv[1] is null and cannot become a string_view.
    if (argc != 3 || !recipes.contains(argv[1])) {
        std::cerr << "Usage: yatzy-sounds SOUND FILE.wav\nSounds:";
        for (const auto& [name, recipe] : recipes)
            std::cerr << ' ' << name;
        std::cerr << '\n';
        return EXIT_FAILURE;
    }
    try {
        recipes.at(argv[1])().WriteWav(argv[2]);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
