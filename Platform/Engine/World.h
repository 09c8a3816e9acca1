#pragma once

#include "Platform/Engine/Behaviour.h"

#include <vector>

namespace Platform {

/// The engine's own book of behaviours: it creates, calls and destroys them in order.
class World {
public:
    static World& Current();

    /// A template's behaviours wait here until all of it stands. Templates nest, so each takes only its own: those
    /// from the count at its beginning on.
    void AddUnborn(Behaviour* behaviour) { unborn.emplace_back(behaviour); }
    std::size_t UnbornCount() const { return unborn.size(); }
    void BringToLife(std::size_t first);

    void Start();
    void FixedUpdate();
    void Update();
    void LateUpdate();
    void Pause(bool paused);
    void Focus(bool focused);
    void Quit();

    void Doom(Node* node);
    void Doom(Behaviour* behaviour);
    void DestroyDoomed();
    /// Deletes every node and task without callbacks.
    void Clear();

private:
    template <class Call>
    void ForEachRunning(Call call);
    static void DestroyTogether(const std::vector<Ref<QObject>>& objects);

    std::vector<Ref<Behaviour>> unborn;
    std::vector<Ref<Behaviour>> alive;
    std::vector<Ref<QObject>> doomed;
};

} // namespace Platform
