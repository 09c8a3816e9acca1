#pragma once

#include "Platform/Widgets/Fitters.h"
#include "Platform/Widgets/Picture.h"
#include "Runtime/Namespaces.h"

namespace Vorlane {

/// Gives its node the proportions of the sprite in `image`.
class AspectRatioFitterAuto : public AspectRatioFitter {
    Q_OBJECT

public:
    TEMPLATE_REF(Platform::Picture, image)

protected:
    void OnUpdate() override;
};

} // namespace Vorlane
