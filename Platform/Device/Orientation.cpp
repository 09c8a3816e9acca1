#include "Platform/Device/Orientation.h"

#include "Platform/Device/Installation.h"

namespace Platform::Orientation {

void SetLandscape(bool landscape)
{
    ScreenMetrics screen = Installation::EngineFor(Device::Setup()).screen;
    if (landscape) { // Turned to the left, which takes the notch there.
        screen.pixels.transpose();
        screen.unsafePixels = {screen.unsafePixels.top(), 0, screen.unsafePixels.bottom(), 0};
    }
    Engine::Current().SetScreen(screen);
}

} // namespace Platform::Orientation
