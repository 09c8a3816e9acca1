/*
 * Takes the template for its content from the settings, so another bar can be chosen there without
 * changing this class.
 */
#include "Runtime/UI/TopBar/TopBarContainer.h"

#include "Platform/Engine/TemplateType.h"
#include "Runtime/UI/TopBar/TopBarSettings.h"

namespace Vorlane::UI {

TEMPLATE_TYPE(TopBarContainer);

QString TopBarContainer::ContentTemplate() const
{
    return TopBarSettings::instance().TopBarTemplate;
}

} // namespace Vorlane::UI

#include "moc_TopBarContainer.cpp"
