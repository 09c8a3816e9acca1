/*
 * Holds just the template declaration of the canvas, which adds no behaviour of its own.
 */
#include "Runtime/CrossPromotion/UI/CrossPromotionCanvas.h"

#include "Platform/Engine/TemplateType.h"

namespace Vorlane::CrossPromotion {

TEMPLATE_TYPE(CrossPromotionCanvas);

} // namespace Vorlane::CrossPromotion

#include "moc_CrossPromotionCanvas.cpp"
