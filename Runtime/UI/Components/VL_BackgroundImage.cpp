/*
 * Listens for modified game options while it is enabled, and gives the `ImageAB` a new address
 * when the background's option is the one that changed.
 */
#include "Runtime/UI/Components/VL_BackgroundImage.h"

#include "Platform/Engine/TemplateType.h"
#include "Runtime/Misc/GameSettings.h"
#include "Runtime/VorlaneAdapter.h"

namespace Vorlane::UI {

TEMPLATE_TYPE(VL_BackgroundImage);

void VL_BackgroundImage::OnEnabled()
{
    VorlaneAdapter::OnGameOptionModifiedEvent.Subscribe(this, &VL_BackgroundImage::OnGameOptionModified);
}

void VL_BackgroundImage::OnDisabled()
{
    VorlaneAdapter::OnGameOptionModifiedEvent.Unsubscribe(this);
}

void VL_BackgroundImage::OnGameOptionModified(const QString& optionName)
{
    // The option goes by the name of the background bundle, so one string serves as the filter and
    // as the first argument of `Set`.
    if (optionName == GameSettings::instance().backgroundBundleName)
        referenceComponent()->Set(optionName, "Background");
}

} // namespace Vorlane::UI

#include "moc_VL_BackgroundImage.cpp"
