/*
 * Starts the canvas with its banner hidden, footer and house banner included.
 */
#include "Runtime/Ads/UI/AdsCanvas.h"

#include "Platform/Engine/TemplateType.h"

namespace Vorlane::Ads {

TEMPLATE_TYPE(AdsCanvas);

void AdsCanvas::OnCreated()
{
    banner->Hide();
}

} // namespace Vorlane::Ads

#include "moc_AdsCanvas.cpp"
