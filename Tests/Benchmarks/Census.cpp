#include "Tests/Benchmarks/Census.h"

#include "Platform/Engine/Engine.h"
#include "Platform/Engine/QtInternals.h"
#include "Platform/Engine/TaskState.h"
#include "Runtime/Debug/DebugInternal.h"

#include <QQmlEngine>
#include <QThreadPool>

#include <atomic>
#include <set>

#include <malloc.h>

namespace Testing {
namespace {

std::atomic<std::int64_t> liveObjects = 0;

template <int Change>
void Count(QObject* /*object*/)
{
    liveObjects += Change;
}

std::size_t LogBytes()
{
    // A set, since texts share their storage.
    std::set<const void*> blocks{Vorlane::DebugInternal::Logs().data()};
    for (Vorlane::Log entry : Vorlane::DebugInternal::Logs())
        blocks.insert({entry.Message.data_ptr().d_ptr(), entry.Context.data_ptr().d_ptr()});
    blocks.erase(nullptr);

    constexpr std::size_t blockHeader = sizeof(std::size_t);
    std::size_t bytes = 0;
    for (const void* block : blocks)
        bytes += blockHeader + malloc_usable_size(const_cast<void*>(block));
    return bytes;
}

} // namespace

void Census::Begin()
{
    qtHookData[QHooks::AddQObject] = reinterpret_cast<quintptr>(&Count<1>);
    qtHookData[QHooks::RemoveQObject] = reinterpret_cast<quintptr>(&Count<-1>);
}

Census Census::Take()
{
    Platform::Engine::Current().Qml().collectGarbage();
    // An idle thread of the pool lives on for a while of real time, so how many there are says nothing of the app.
    // Retired, they leave only what their work left. Work that does not end in time keeps its threads in the count.
    constexpr int poolMilliseconds = 10'000;
    QThreadPool::globalInstance()->waitForDone(poolMilliseconds);
    const auto heap = mallinfo2();
    const auto log = static_cast<std::int64_t>(LogBytes());
    return {
        .objects = liveObjects,
        .tasksAndTweens = static_cast<std::int64_t>(Platform::RunningTaskCount()),
        .heapBytes = static_cast<std::int64_t>(heap.uordblks + heap.hblkhd) - log,
        .logBytes = log,
    };
}

} // namespace Testing
