#pragma once

/// How the phone is held. It never turns by itself, and its profile always describes it upright.
namespace Platform::Orientation {

void SetLandscape(bool landscape);

} // namespace Platform::Orientation
