#pragma once

#include <filesystem>
#include <random>
#include <string_view>
#include <vector>

namespace Sounds {

/// One way in which a struck body rings.
struct Partial {
    /// Frequency, as a multiple of the note's.
    double ratio;
    double level;
    /// Seconds in which it falls to 1/e.
    double decay;
};

struct Instrument {
    std::vector<Partial> partials;
    /// Seconds to full level: the longer, the softer the mallet.
    double attack;
};

/// Mono samples between -1 and 1. Times are in seconds.
class Sound {
public:
    explicit Sound(double seconds);

    /// Adds one note, ringing until it has died away.
    Sound& Strike(double time, const Instrument& instrument, double hertz, double level);
    /// Adds the echoes of a room; `amount` is their level against the direct sound.
    Sound& Reverberate(double amount);
    Sound& FadeOut(double seconds);
    /// Scales the sound so that its loudest sample is `peak`.
    Sound& Normalise(double peak);

    void WriteWav(const std::filesystem::path& file) const;

private:
    std::vector<double> samples;
};

/// The frequency of a note written as "A4" or "F#3".
double Hertz(std::string_view note);

/// Repeatable chance, so that every build makes the same sounds.
class Chance {
public:
    double Between(double low, double high);

private:
    std::minstd_rand engine;
};

} // namespace Sounds
