/*
 * Replaces the root objects of one scene with those of the next, either at once or a frame later.
 */
#include "Platform/Engine/Scenes.h"

#include "Platform/Engine/PerRun.h"
#include "Platform/Engine/Stage.h"
#include "Platform/Engine/Templates.h"
#include "Platform/Engine/Waits.h"
#include "Platform/Engine/World.h"

namespace Platform::Scenes {
namespace {

struct Active {
    QString name;
};

} // namespace

QString ActiveName()
{
    return PerRun<Active>().name;
}

Task<> Load(QString name)
{
    // The app owns this task, since a QString is no QObject, so it can outlive the objects that
    // asked for it.
    co_await NextFrame();
    Open(name);
}

void Open(const QString& name)
{
    // Looked up before anything is destroyed, so that an exception here leaves the old scene
    // standing.
    Template* scene = Templates::Find(name + "Scene");
    for (QQuickItem* item : Stage::Root()->childItems()) {
        if (auto* root = qobject_cast<Node*>(item); root && !root->IsKeptAcrossScenes())
            Destroy(root);
    }
    World::Current().DestroyDoomed();
    PerRun<Active>().name = name;
    Instantiate(scene);
}

} // namespace Platform::Scenes
