/*
 * Subscribes to the label's clicked links when the behaviour is created, and hands each link to
 * `UrlOpener` as it comes.
 */
#include "Runtime/UI/Components/OpenHyperlinks.h"

#include "Platform/Device/UrlOpener.h"
#include "Platform/Engine/TemplateType.h"

namespace Vorlane::UI {

TEMPLATE_TYPE(OpenHyperlinks);

void OpenHyperlinks::OnCreated()
{
    referenceComponent()->LinkClicked.Subscribe(this, [](const QString& link) { UrlOpener::Open(link); });
}

} // namespace Vorlane::UI

#include "moc_OpenHyperlinks.cpp"
