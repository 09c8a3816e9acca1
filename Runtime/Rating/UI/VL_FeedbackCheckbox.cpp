/*
 * Sets a checkbox's title from a reason; "price" would look up "VL_Feedback_price".
 */
#include "Runtime/Rating/UI/VL_FeedbackCheckbox.h"

#include "Platform/Engine/TemplateType.h"

namespace Vorlane {

TEMPLATE_TYPE(VL_FeedbackCheckbox);

void VL_FeedbackCheckbox::Setup(const QString& titleKey)
{
    if (!titleKey.isEmpty())
        txtTitle->Set("VL_Feedback_" + titleKey);
}

} // namespace Vorlane

#include "moc_VL_FeedbackCheckbox.cpp"
