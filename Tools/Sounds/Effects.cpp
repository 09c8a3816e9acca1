/*
 * Builds each effect from short strikes of a few instruments whose partials die away in
 * milliseconds to tenths of a second. A recipe makes a silent buffer of fixed length, adds strikes
 * at chosen times, and normalises last, since overlapping strikes and echoes change the peak.
 */
#include "Tools/Sounds/Effects.h"

namespace Sounds {
namespace {

const Instrument die{{{1, 1, 0.009}, {1.47, 0.7, 0.006}, {2.09, 0.45, 0.004}, {2.9, 0.25, 0.003}, {4.1, 0.1, 0.002}},
                     0.0003};
const Instrument table{{{1, 1, 0.022}, {1.6, 0.6, 0.014}, {2.7, 0.35, 0.008}}, 0.001};
const Instrument woodBlock{{{1, 1, 0.016}, {2.4, 0.25, 0.007}, {3.9, 0.08, 0.004}}, 0.001};
const Instrument marimba{{{1, 1, 0.06}, {4, 0.14, 0.018}}, 0.002};
const Instrument chime{{{1, 1, 0.3}, {2, 0.2, 0.16}, {4, 0.07, 0.05}}, 0.004};

/// One die thrown at `time`: every bounce comes sooner and softer than the one before.
void Tumble(Sound& sound, Chance& chance, double time)
{
    constexpr int bounces = 6;
    const double pitch = chance.Between(950, 1450);
    double gap = chance.Between(0.1, 0.14);
    double level = chance.Between(0.7, 1);
    for (int bounce = 0; bounce < bounces; ++bounce) {
        sound.Strike(time, die, pitch * chance.Between(0.9, 1.1), level);
        sound.Strike(time, table, chance.Between(190, 250), level * 0.6);
        // The gaps shrink even on the worst draws: 0.7 * 1.15 / 0.85 is about 0.95 of the gap
        // before.
        time += gap * chance.Between(0.85, 1.15);
        gap *= 0.7;
        level *= chance.Between(0.55, 0.75);
    }
}

} // namespace

Sound ButtonClick()
{
    return Sound(0.12).Strike(0, woodBlock, Hertz("C5"), 1).Normalise(0.25);
}

Sound CombinationSelect()
{
    return Sound(0.5).Strike(0, marimba, Hertz("G4"), 0.8).Strike(0.06, marimba, Hertz("C5"), 1).Normalise(0.3);
}

Sound DiceRoll()
{
    constexpr int dice = 5;
    // The five dice start within 0.128 s and bounce for at most 0.447 s more, so the last strike
    // falls before 0.58 s.
    Sound sound(0.7);
    // Shared by the five dice; one made anew for each would give them identical throws.
    Chance chance;
    for (int index = 0; index < dice; ++index)
        Tumble(sound, chance, index * 0.032);
    return sound.Reverberate(0.1).FadeOut(0.15).Normalise(0.5);
}

Sound DiceSelect()
{
    return Sound(0.16).Strike(0, woodBlock, Hertz("G5"), 1).Strike(0, table, 220, 0.5).Normalise(0.3);
}

Sound Loading()
{
    Sound sound(2);
    double time = 0;
    for (const char* note : {"C5", "G5", "E5", "A5", "C6"}) {
        sound.Strike(time, chime, Hertz(note), 1);
        time += 0.11;
    }
    return sound.Reverberate(0.5).FadeOut(0.5).Normalise(0.3);
}

} // namespace Sounds
