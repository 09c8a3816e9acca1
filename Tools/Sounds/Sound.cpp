/*
 * Synthesises mono sound by adding decaying sines into a buffer whose length is set at
 * construction. The shaping methods work in place and return the sound itself, so calls chain in
 * the order they apply: strikes, echoes, fade, then Normalise, which brings the sum into range
 * before WriteWav turns it into 16-bit integers. Hertz and Chance supply pitches and repeatable
 * variation.
 */
#include "Tools/Sounds/Sound.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstdint>
#include <fstream>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <string>

namespace Sounds {
namespace {

constexpr int sampleRate = 44100;

std::size_t SamplesIn(double seconds)
{
    return static_cast<std::size_t>(seconds * sampleRate);
}

void AppendLittleEndian(std::string& bytes, std::size_t value, int size)
{
    // The cast keeps the low byte, so a negative sample, wrapped to a large unsigned value, still
    // comes out in two's complement: -2 gives FE FF.
    for (int index = 0; index < size; ++index)
        bytes += static_cast<char>(value >> (8 * index));
}

} // namespace

Sound::Sound(double seconds) : samples(SamplesIn(seconds)) {}

Sound& Sound::Strike(double time, const Instrument& instrument, double hertz, double level)
{
    constexpr double decaysUntilInaudible = 7;

    const std::size_t first = SamplesIn(time);
    for (const Partial& partial : instrument.partials) {
        // A decaying sine is a point that turns and shrinks by the same factor at every sample.
        const auto step = std::polar(std::exp(-1 / (partial.decay * sampleRate)),
                                     2 * std::numbers::pi * hertz * partial.ratio / sampleRate);
        std::complex<double> point = level * partial.level;
        const std::size_t end = std::min(samples.size(), first + SamplesIn(partial.decay * decaysUntilInaudible));
        for (std::size_t index = first; index < end; ++index, point *= step) {
            // The imaginary part starts at zero and the attack ramp rises from zero, so a strike
            // begins without a click.
            const double age = static_cast<double>(index - first) / sampleRate;
            samples[index] += point.imag() * std::min(1.0, age / instrument.attack);
        }
    }
    return *this;
}

Sound& Sound::Reverberate(double amount)
{
    // No delay is a multiple of another, so that the echoes blur instead of ringing.
    constexpr std::array delays{0.0431, 0.0533, 0.0619, 0.0733, 0.0839, 0.0971};
    constexpr double decay = 0.35;
    constexpr double brightness = 0.35;

    // Each delay line is fed from this copy; reading samples instead would send one line's echoes
    // through the next.
    const std::vector<double> direct = samples;
    for (const double delay : delays) {
        // Lets echoes fall to 1/e in 0.35 s whatever the delay: 0.0431 s gives 0.884 a round,
        // before the damping below.
        const double feedback = std::exp(-delay / decay);
        std::vector<double> line(SamplesIn(delay));
        double echo = 0;
        for (std::size_t index = 0; index < samples.size(); ++index) {
            // This slot was last written one delay ago, so it must be read before it is
            // overwritten.
            double& delayed = line[index % line.size()];
            // Moving only 35% of the way to the new value smooths the echo, so it grows duller
            // each round.
            echo = std::lerp(echo, delayed, brightness);
            delayed = direct[index] + echo * feedback;
            samples[index] += echo * amount / delays.size();
        }
    }
    return *this;
}

Sound& Sound::FadeOut(double seconds)
{
    const std::size_t length = std::min(samples.size(), SamplesIn(seconds));
    for (std::size_t fromEnd = 0; fromEnd < length; ++fromEnd)
        samples[samples.size() - 1 - fromEnd] *= static_cast<double>(fromEnd) / static_cast<double>(length);
    return *this;
}

Sound& Sound::Normalise(double peak)
{
    // Needs a sample other than zero, since the peak is divided by the largest magnitude.
    const auto [lowest, highest] = std::ranges::minmax(samples);
    const double gain = peak / std::max(-lowest, highest);
    for (double& sample : samples)
        sample *= gain;
    return *this;
}

void Sound::WriteWav(const std::filesystem::path& file) const
{
    constexpr std::size_t bytesPerSample = 2;
    constexpr std::size_t formatSize = 16;
    constexpr std::size_t headerSizeAfterRiff = 36;
    constexpr std::size_t pcm = 1;
    constexpr std::size_t channels = 1;
    const std::size_t dataSize = samples.size() * bytesPerSample;

    std::string bytes = "RIFF";
    AppendLittleEndian(bytes, headerSizeAfterRiff + dataSize, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, formatSize, 4);
    AppendLittleEndian(bytes, pcm, 2);
    AppendLittleEndian(bytes, channels, 2);
    AppendLittleEndian(bytes, sampleRate, 4);
    AppendLittleEndian(bytes, sampleRate * bytesPerSample, 4);
    AppendLittleEndian(bytes, bytesPerSample, 2);
    AppendLittleEndian(bytes, 8 * bytesPerSample, 2);
    bytes += "data";
    AppendLittleEndian(bytes, dataSize, 4);
    // Samples must lie between -1 and 1 to fit 16 bits; 0.5 becomes 16384.
    for (const double sample : samples)
        AppendLittleEndian(bytes, std::lround(sample * std::numeric_limits<std::int16_t>::max()), bytesPerSample);

    std::filesystem::create_directories(file.parent_path());
    if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("Cannot write " + file.string());
}

double Hertz(std::string_view note)
{
    // A letter's position is its distance from C in semitones, with spaces where the sharps lie: F
    // is at 5, A at 9.
    constexpr std::string_view semitones = "C D EF G A B";
    constexpr double concertPitch = 440;
    constexpr int concertSemitone = 4 * 12 + 9;

    const int octave = note.back() - '0';
    // F#3 gives 36 + 5 + 1 = 42, which is 15 below A4's 57, so about 185 Hz. The octave must be a
    // single digit.
    const int semitone = 12 * octave + static_cast<int>(semitones.find(note.front())) + (note[1] == '#' ? 1 : 0);
    return concertPitch * std::exp2((semitone - concertSemitone) / 12.0);
}

double Chance::Between(double low, double high)
{
    return std::lerp(low, high, static_cast<double>(engine()) / std::minstd_rand::max());
}

} // namespace Sounds
