#pragma once

#include "Platform/Engine/Task.h"

#include <QString>

/// A scene is the template of its name plus "Scene": "Home" is HomeScene.qml.
namespace Platform::Scenes {

/// Empty before the first scene.
QString ActiveName();

/// Destroys the root objects that are not kept across scenes and builds the scene, in the next frame. A scene that is
/// missing or has errors fails the task and leaves the active one as it is.
Task<> Load(QString name);
/// The same at once, for the start scene: nothing of the old scene may be executing.
void Open(const QString& name);

} // namespace Platform::Scenes
