/*
 * Splits the measured thread's time among nested pieces held on a stack. Every change of the
 * stack, in `Enter` or `Leave`, first credits the time since the previous change to the piece on
 * top, so that a piece collects only its own time. When it ends, its total goes into the breakdown
 * under its phase, and `Take` hands that breakdown out and leaves an empty one.
 */
#include "Platform/Engine/FramePhases.h"

#include <chrono>
#include <numeric>
#include <utility>
#include <vector>

namespace Platform::FramePhases {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

struct Piece {
    Phase phase = Phase::Events;
    const char* name = nullptr;
    QString text;
    double milliseconds = 0;
};

/// Of the measured thread alone.
struct State {
    std::vector<Piece> open;
    std::chrono::steady_clock::time_point since;
    Breakdown spent;
};

State& Measuring()
{
    static State state;
    return state;
}

/// Gives the time since the last change to the innermost piece.
void CountUntilNow(State& state)
{
    // If a layout piece runs for 2 ms, a painting piece within it for 3 ms and the layout for 1 ms
    // more, both end up with 3 ms.
    const auto now = std::chrono::steady_clock::now();
    // With no piece open the time is dropped and shows up in no phase.
    if (!state.open.empty())
        state.open.back().milliseconds += Milliseconds(now - state.since).count();
    state.since = now;
}

constexpr std::size_t IndexOf(Phase phase)
{
    return static_cast<std::size_t>(phase);
}

} // namespace

namespace Detail {

void Enter(const Phase* phase, const char* name, const QString* text)
{
    State& state = Measuring();
    CountUntilNow(state);
    // A piece without a phase of its own counts towards the one around it, or towards events when
    // it is the outermost.
    const Phase enclosing = state.open.empty() ? Phase::Events : state.open.back().phase;
    state.open.push_back({.phase = phase ? *phase : enclosing, .name = name, .text = text ? *text : QString()});
}

QString NameOf(const QObject& object)
{
    const QString className = QString::fromUtf8(object.metaObject()->className());
    return object.objectName().isEmpty() ? className : className + " " + object.objectName();
}

void Leave()
{
    State& state = Measuring();
    CountUntilNow(state);
    // Needs an open piece. `Measured` sees to that by calling `Leave` only after its own `Enter`.
    Piece piece = std::move(state.open.back());
    state.open.pop_back();
    Spent& spent = state.spent[IndexOf(piece.phase)];
    spent.milliseconds += piece.milliseconds;
    if (piece.milliseconds > spent.longestMilliseconds) {
        spent.longestMilliseconds = piece.milliseconds;
        spent.longest = piece.name ? QString::fromUtf8(piece.name) : std::move(piece.text);
    }
}

} // namespace Detail

void Start()
{
    Detail::measuring = true;
}

Breakdown Take()
{
    // Resets the totals alone: a piece still open would bring all its time into the next
    // breakdown.
    return std::exchange(Measuring().spent, {});
}

void Add(Breakdown& breakdown, const Breakdown& more)
{
    for (std::size_t phase = 0; phase < phaseCount; ++phase) {
        Spent& spent = breakdown[phase];
        spent.milliseconds += more[phase].milliseconds;
        if (more[phase].longestMilliseconds > spent.longestMilliseconds) {
            spent.longestMilliseconds = more[phase].longestMilliseconds;
            spent.longest = more[phase].longest;
        }
    }
}

double Total(const Breakdown& breakdown)
{
    return std::accumulate(breakdown.begin(), breakdown.end(), 0.0,
                           [](double sum, const Spent& spent) { return sum + spent.milliseconds; });
}

const char* Name(Phase phase)
{
    // Must keep the order of `Phase`, with a name for each value: `Painting` is 8 and finds
    // "painting" at index 8.
    static constexpr std::array<const char*, phaseCount> names{
        "events",       "fixed steps", "updates",  "tasks", "tweens",      "layout",
        "end of frame", "destruction", "painting", "files", "local store", "drawing",
    };
    return names.at(IndexOf(phase));
}

} // namespace Platform::FramePhases
