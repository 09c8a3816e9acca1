/*
 * Turns short written scores into recordings. Record wraps a Tune in a Performance, which moves a
 * time cursor bar by bar and strikes backing and melody notes into a single buffer. The buffer's
 * length is worked out from the score before the first note, so the bars, the figure and the
 * number of verses must match what is played. Echoes, fade and normalising follow once the notes
 * are in.
 */
#include "Tools/Sounds/Music.h"

#include <iterator>
#include <sstream>
#include <string>

namespace Sounds {
namespace {

const Instrument electricPiano{{{1, 1, 0.9}, {2, 0.3, 0.5}, {3, 0.1, 0.25}, {5, 0.03, 0.1}}, 0.008};
// The partial at 1.004 beats slowly against the fundamental: at 440 Hz they differ by 1.76 Hz,
// heard as a gentle waver.
const Instrument vibraphone{{{1, 1, 0.7}, {1.004, 0.25, 0.7}, {4, 0.08, 0.15}}, 0.006};
const Instrument harp{{{1, 1, 0.7}, {2, 0.4, 0.35}, {3, 0.16, 0.2}, {4, 0.06, 0.1}}, 0.005};
const Instrument musicBox{{{1, 1, 0.55}, {2, 0.12, 0.3}, {5.4, 0.03, 0.05}}, 0.004};

/// Lines of music are written as one word per eighth note, where "." lets the notes before it ring on.
struct Bar {
    /// Four notes, the bass first.
    std::string chord;
    // Has as many words as the tune's figure: the figure alone sets the bar's length, so extra
    // words would sound into the next bar.
    std::string melody;
};

struct Tune {
    double beatsPerMinute;
    /// How late the off-beats come, in eighths.
    double swing;
    const Instrument& backing;
    const Instrument& lead;
    /// What the backing plays in every bar; each digit is a note of the bar's chord.
    std::string figure;
    std::vector<Bar> bars;
};

std::vector<std::string> Words(const std::string& line)
{
    // A run of spaces counts as one separator, so a silent eighth has to be written as a dot.
    std::istringstream stream(line);
    return {std::istream_iterator<std::string>(stream), {}};
}

/// Plays a tune three times through, the middle time without its melody, and closes on its first chord.
class Performance {
public:
    explicit Performance(const Tune& score) : tune(score) {}

    Sound Record()
    {
        for (const bool withMelody : verses) {
            for (const Bar& bar : tune.bars) {
                PlayBacking(bar, figure);
                if (withMelody)
                    PlayMelody(bar);
                barStart += barLength;
            }
        }
        // By now barStart is ringOut seconds before the end of the buffer, which leaves the
        // closing chord that long to ring. The single word strikes its four notes together.
        PlayBacking(tune.bars.front(), {"0123"});
        return sound.Reverberate(0.6).FadeOut(ringOut / 2).Normalise(peak);
    }

private:
    static constexpr bool verses[] = {true, false, true};
    static constexpr double ringOut = 5;
    static constexpr double peak = 0.22;
    static constexpr double bassLevel = 0.7;
    static constexpr double chordLevel = 0.35;
    static constexpr double melodyLevel = 0.6;

    void PlayBacking(const Bar& bar, const std::vector<std::string>& pattern)
    {
        const auto chord = Words(bar.chord);
        for (int eighth = 0; const std::string& digits : pattern) {
            // In "0123 . . 23" four notes fall on eighth 0 and two on eighth 3. A digit past the
            // chord's last note makes at() throw.
            for (const char digit : digits) {
                if (digit != '.')
                    Play(eighth, tune.backing, chord.at(digit - '0'), digit == '0' ? bassLevel : chordLevel);
            }
            ++eighth;
        }
    }

    void PlayMelody(const Bar& bar)
    {
        for (int eighth = 0; const std::string& note : Words(bar.melody)) {
            if (note != ".")
                Play(eighth, tune.lead, note, melodyLevel);
            ++eighth;
        }
    }

    /// A little late and uneven, as a hand would.
    void Play(int eighth, const Instrument& instrument, const std::string& note, double level)
    {
        // Only odd eighths swing: at 76 beats a minute with swing 0.25, eighth 3 starts 3.25 *
        // 0.395 = 1.28 s into the bar. The random part only delays, so no time falls below zero,
        // which could not be turned into a sample index.
        const double time = barStart + (eighth + eighth % 2 * tune.swing) * eighthLength + chance.Between(0, 0.018);
        sound.Strike(time, instrument, Hertz(note), level * chance.Between(0.8, 1));
    }

    // The order of these members matters, as initialisers read the ones above them: tune gives
    // figure, both lead to barLength, and that sizes sound.
    const Tune& tune;
    const std::vector<std::string> figure = Words(tune.figure);
    // Half a beat, hence 30 rather than 60 seconds. At 76 beats a minute this is 0.395 s, so a
    // figure of eight words makes a bar of 3.16 s.
    const double eighthLength = 30 / tune.beatsPerMinute;
    const double barLength = eighthLength * static_cast<double>(figure.size());
    Sound sound{barLength * static_cast<double>(std::size(verses) * tune.bars.size()) + ringOut};
    Chance chance;
    double barStart = 0;
};

Sound Record(const Tune& tune)
{
    return Performance(tune).Record();
}

} // namespace

Sound CornerTable()
{
    return Record({.beatsPerMinute = 76,
                   .swing = 0.25,
                   .backing = electricPiano,
                   .lead = vibraphone,
                   .figure = "0123 . . 23 0 . 12 .",
                   .bars = {{"C3 G3 B3 E4", ". . E5 G5 . . D5 ."},
                            {"A2 G3 C4 E4", "E5 . . . . . C5 D5"},
                            {"D3 A3 C4 F4", "E5 . A4 . . C5 . ."},
                            {"G2 F3 B3 E4", "D5 . . . . . . ."},
                            {"E3 G3 B3 D4", ". . G5 A5 . . E5 ."},
                            {"F2 A3 C4 E4", "G5 . . E5 . . C5 ."},
                            {"D3 A3 C4 F4", "D5 . E5 . A4 . . C5"},
                            {"G2 F3 A3 D4", "D5 . . . G4 . . ."}}});
}

Sound LastOrders()
{
    return Record({.beatsPerMinute = 68,
                   .swing = 0.2,
                   .backing = electricPiano,
                   .lead = vibraphone,
                   .figure = "0 . 123 . . 0 23 .",
                   .bars = {{"G2 B3 D4 F#4", "B4 . . D5 A5 . . ."},
                            {"C3 G3 B3 E4", "G5 . E5 . . . . ."},
                            {"B2 A3 D4 F#4", ". . F#5 D5 . B4 . ."},
                            {"E3 G3 B3 D4", "E5 . . . . . . ."},
                            {"A2 G3 C4 E4", "C5 . . E5 B5 . . ."},
                            {"B2 A3 D4 F#4", "A5 . F#5 . . . D5 ."},
                            {"C3 G3 B3 E4", "E5 . . G5 . . B4 ."},
                            {"D3 A3 C4 E4", "A4 . . . . . . ."}}});
}

// Six words in the figure make three beats a bar: 30 / 72 * 6 = 2.5 s, so three verses of eight
// bars and the ring-out last 65 s.
Sound Clover()
{
    return Record({.beatsPerMinute = 72,
                   .swing = 0,
                   .backing = harp,
                   .lead = musicBox,
                   .figure = "0 1 2 3 2 .",
                   .bars = {{"C3 G3 D4 E4", "G5 . . E5 D5 ."},
                            {"F3 A3 C4 G4", "C5 . . . A5 ."},
                            {"A2 E3 C4 E4", "E5 . G5 . C6 ."},
                            {"G2 D3 B3 D4", "B5 . . . . ."},
                            {"F3 A3 C4 F4", "A5 . . G5 C5 ."},
                            {"E3 G3 C4 G4", "E5 . . . G5 ."},
                            {"D3 A3 C4 F4", "F5 . A4 . E5 ."},
                            {"G2 D3 B3 G4", "D5 . . . . ."}}});
}

Sound SlowRiver()
{
    return Record({.beatsPerMinute = 64,
                   .swing = 0,
                   .backing = harp,
                   .lead = musicBox,
                   .figure = "0 . 1 2 3 1",
                   .bars = {{"D3 A3 E4 F#4", "A4 . E5 . F#5 ."},
                            {"B2 F#3 A3 D4", "D5 . . . . ."},
                            {"G2 D3 A3 B3", "B4 . F#5 . G5 ."},
                            {"A2 E3 A3 C#4", "E5 . . . . ."},
                            {"F#3 A3 C#4 E4", "A5 . . F#5 C#5 ."},
                            {"G3 B3 D4 F#4", "D5 . . . B5 ."},
                            {"E3 B3 D4 G4", "G5 . . E5 B4 ."},
                            {"A2 E3 B3 C#4", "C#5 . . . . ."}}});
}

} // namespace Sounds
