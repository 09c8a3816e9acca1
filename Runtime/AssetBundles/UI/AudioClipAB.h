#pragma once

#include "Runtime/AssetBundles/UI/ComponentAB.h"

namespace Vorlane {

/// A sound from a bundle.
class AudioClipAB : public ComponentAB {
    Q_OBJECT

public:
    TEMPLATE_ASSET(audioclipAddress)
    TEMPLATE_VALUE(double, volumeScale, 1)
    /// Plays after the first load, and not after reloads.
    TEMPLATE_VALUE(bool, playOnAwake, false)

    const AudioClip& Clip() const { return clip; }
    void Set(const ABAddress& address);
    void LoadAssets() override;
    void PlayOneShot() const;

private:
    AudioClip clip;
    bool firstLoad = true;
};

} // namespace Vorlane
