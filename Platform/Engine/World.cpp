/*
 * Takes behaviours through their lives: it creates them, passes the frame and application events
 * to those that run, and destroys them in batches. New ones wait in `unborn` until `BringToLife`
 * moves them to `alive`, the list that each event walks. `Start` has to come before the update
 * stages of a frame, since they skip what has not started. Destruction is put off by `Doom` until
 * `DestroyDoomed`.
 */
#include "Platform/Engine/World.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/PerRun.h"
#include "Platform/Engine/Stage.h"
#include "Platform/Engine/TaskState.h"

namespace Platform {

World& World::Current()
{
    return PerRun<World>();
}

void World::BringToLife(std::size_t first)
{
    // Taken out of the list before any callback runs, since `OnCreated` may instantiate a
    // template, which counts and cuts `unborn` itself.
    std::vector<Ref<Behaviour>> born(unborn.begin() + static_cast<std::ptrdiff_t>(first), unborn.end());
    unborn.resize(first);

    const auto forEachIn = [&born](Behaviour::Phase phase, auto call) {
        for (const auto& behaviour : born) {
            if (behaviour && behaviour->phase == phase)
                call(*behaviour);
        }
    };
    // One pass per step over the whole batch: all are attached before the first `OnCreated`, and
    // all have had theirs before the first becomes alive. The phase is asked again each time, as a
    // callback may have destroyed or ended others.
    forEachIn(Behaviour::Phase::Unborn, [](Behaviour& behaviour) { behaviour.Attach(); });
    forEachIn(Behaviour::Phase::Created, [this](Behaviour& behaviour) {
        alive.emplace_back(&behaviour);
        Log::Guard([&] { behaviour.OnCreated(); });
    });
    forEachIn(Behaviour::Phase::Created, [](Behaviour& behaviour) {
        behaviour.phase = Behaviour::Phase::Alive;
        behaviour.UpdateRunning();
    });
}

template <class Call>
void World::ForEachRunning(Call call)
{
    // By index, since a callback may create behaviours.
    for (std::size_t index = 0; index < alive.size(); ++index) { // NOLINT(modernize-loop-convert)
        if (Behaviour* behaviour = alive[index]; behaviour && behaviour->running)
            Log::Guard([&] { call(*behaviour); });
    }
}

void World::Start()
{
    BringToLife(0); // Those that Qt built by itself, in a Repeater or a Loader.
    // Gaps are closed here, outside the loops, because those go by index.
    std::erase(alive, nullptr);
    ForEachRunning([](Behaviour& behaviour) {
        // Marked first, so that `OnStart` is never repeated. A behaviour that is not running yet
        // gets it at the first `Start` that finds it running.
        if (!std::exchange(behaviour.started, true))
            behaviour.OnStart();
    });
}

void World::FixedUpdate()
{
    ForEachRunning([](Behaviour& behaviour) {
        if (behaviour.started)
            behaviour.OnFixedUpdate();
    });
}

void World::Update()
{
    ForEachRunning([](Behaviour& behaviour) {
        // One created during this frame's updates is visited by the growing loop too, but has to
        // wait for the next `Start`.
        if (behaviour.started)
            behaviour.OnUpdate();
    });
}

void World::LateUpdate()
{
    ForEachRunning([](Behaviour& behaviour) {
        if (behaviour.started)
            behaviour.OnLateUpdate();
    });
}

void World::Pause(bool paused)
{
    // Unlike the updates, this also reaches running behaviours that have not started.
    ForEachRunning([paused](Behaviour& behaviour) { behaviour.OnApplicationPause(paused); });
}

void World::Focus(bool focused)
{
    ForEachRunning([focused](Behaviour& behaviour) { behaviour.OnApplicationFocus(focused); });
}

void World::Quit()
{
    ForEachRunning([](Behaviour& behaviour) { behaviour.OnApplicationQuit(); });
}

void World::Doom(Node* node)
{
    if (!std::exchange(node->doomed, true))
        doomed.emplace_back(node);
}

void World::Doom(Behaviour* behaviour)
{
    // May be listed twice: the first deletion empties both references, and deleting null does
    // nothing.
    doomed.emplace_back(behaviour);
}

void World::DestroyDoomed()
{
    // Callbacks may doom further objects, which land in the emptied list and get a round of their
    // own.
    while (!doomed.empty())
        DestroyTogether(std::exchange(doomed, {}));
}

void World::DestroyTogether(const std::vector<Ref<QObject>>& objects)
{
    // Asked afresh for each pass, since a callback may move a borrowed node back to its lender.
    const auto everythingBelow = [&objects] {
        std::vector<Ref<QObject>> all;
        for (const auto& object : objects) {
            if (auto* node = qobject_cast<Node*>(object))
                std::ranges::copy(node->ComponentsInChildren(), std::back_inserter(all));
            else
                all.push_back(object);
        }
        return all;
    };

    for (const auto& object : everythingBelow()) {
        auto* behaviour = qobject_cast<Behaviour*>(object);
        // Asked at the last moment, since an earlier `End` may have moved this behaviour's node
        // out of the doomed tree.
        if (behaviour && (std::ranges::count(objects, object) > 0 || behaviour->node()->IsBeingDestroyed()))
            behaviour->End();
    }
    // All tasks are cancelled before the first deletion, so that their cleanup still finds every
    // object of the batch that is left.
    for (const auto& object : everythingBelow()) {
        if (object)
            CancelTasksOf(object);
    }
    for (const auto& object : objects)
        delete object.data();
}

void World::Clear()
{
    // A scope guard of a cancelled task may ask for a singleton, and so create another root object.
    do {
        // Behaviours are silenced before the cancelling and deleting below.
        for (const auto& behaviour : std::exchange(alive, {})) {
            if (behaviour)
                behaviour->Silence();
        }
        CancelAllTasks();
        qDeleteAll(Stage::Root()->childItems());
    } while (RunningTaskCount() > 0 || !Stage::Root()->childItems().isEmpty());
}

} // namespace Platform
