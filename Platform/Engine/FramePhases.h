#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>

/// Where the main thread's time goes, phase by phase, so that a long frame can be explained. Nothing is measured until
/// `Start`, which only the benchmark calls: until then a phase costs one test of a flag.
namespace Platform::FramePhases {

enum class Phase : std::uint8_t {
    /// Whatever an event does outside the phases below: input, timers, network replies.
    Events,
    FixedSteps,
    /// Start, update and late update callbacks.
    Updates,
    /// Tasks resumed by their waits.
    Tasks,
    Tweens,
    Layout,
    EndOfFrame,
    Destruction,
    /// Graphics and pictures painted into images.
    Painting,
    /// Reading, writing and waiting for files on the measured thread.
    Files,
    /// Statements of the local store.
    Store,
    /// The window's drawing, but for the painting within it.
    Drawing,
};
inline constexpr std::size_t phaseCount = 12;

/// What a phase spent since the last `Take`, and the longest piece of it.
struct Spent {
    double milliseconds = 0;
    double longestMilliseconds = 0;
    /// What ran in that piece, where it was named: a class, a file, a statement.
    QString longest;
};

using Breakdown = std::array<Spent, phaseCount>;

namespace Detail {
inline thread_local bool measuring = false;
void Enter(const Phase* phase, const char* name, const QString* text);
QString NameOf(const QObject& object);
void Leave();
} // namespace Detail

/// Measures the calling thread from now on. Other threads are never measured.
void Start();

/// Its lifetime counts towards its phase, less the pieces measured within it. Phases nest, and so do pieces of one
/// phase: each counts only its own time.
class Measured {
public:
    explicit Measured(Phase phase, const char* name = nullptr)
    {
        if (Detail::measuring)
            Begin(&phase, name, nullptr);
    }
    Measured(Phase phase, const QString& name)
    {
        if (Detail::measuring)
            Begin(&phase, nullptr, &name);
    }
    /// Named after the object's class and name.
    Measured(Phase phase, const QObject& object)
    {
        if (Detail::measuring) {
            const QString name = Detail::NameOf(object);
            Begin(&phase, nullptr, &name);
        }
    }
    /// A named piece of the phase it falls in, such as one task among those that a frame resumes.
    explicit Measured(const char* name)
    {
        if (Detail::measuring)
            Begin(nullptr, name, nullptr);
    }
    /// The same, named after the object's class, or the app for none.
    explicit Measured(const QObject* object)
    {
        if (Detail::measuring)
            Begin(nullptr, object ? object->metaObject()->className() : "the app", nullptr);
    }
    Measured(const Measured&) = delete;
    Measured& operator=(const Measured&) = delete;
    ~Measured()
    {
        if (entered)
            Detail::Leave();
    }

    /// Ends this piece and begins one of `phase`, as a frame goes from one phase to the next.
    void Switch(Phase phase)
    {
        if (entered) {
            Detail::Leave();
            Detail::Enter(&phase, nullptr, nullptr);
        }
    }

private:
    void Begin(const Phase* phase, const char* name, const QString* text)
    {
        Detail::Enter(phase, name, text);
        entered = true;
    }

    bool entered = false;
};

/// What was spent since the last call. For the moments when no piece is open.
Breakdown Take();
/// Adds `more` to `breakdown`, keeping the longer piece of each phase.
void Add(Breakdown& breakdown, const Breakdown& more);
/// The sum of every phase.
double Total(const Breakdown& breakdown);
/// "layout", "painting" and so on.
const char* Name(Phase phase);

} // namespace Platform::FramePhases
