#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Runtime/Namespaces.h"

namespace Vorlane::Audio {

/// Plays a jingle when its template appears. The loading screen does without: `LoadingState` plays its sound.
class LoadingAudioPlayer : public Behaviour {
    Q_OBJECT

public:
    /// The name of the clip.
    TEMPLATE_VALUE(QString, logoSFX)

protected:
    void OnStart() override;
};

} // namespace Vorlane::Audio
