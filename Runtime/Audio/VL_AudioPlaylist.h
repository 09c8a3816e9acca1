#pragma once

#include "Platform/Data/Record.h"

#include <vector>

namespace Vorlane::Audio {

/// The bundle object that lists a music variant's tracks.
struct VL_AudioPlaylist {
    /// The names of clips in the same bundle, in the order in which they play.
    std::vector<QString> audioClips;

    RECORD_FIELDS(audioClips)
};

} // namespace Vorlane::Audio
