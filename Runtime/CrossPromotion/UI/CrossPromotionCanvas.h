#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Runtime/Namespaces.h"

namespace Vorlane::CrossPromotion {

/// The layer of the house banner.
class CrossPromotionCanvas : public Behaviour {
    Q_OBJECT

public:
    TEMPLATE_REF(Platform::Node, bannerParent)
};

} // namespace Vorlane::CrossPromotion
