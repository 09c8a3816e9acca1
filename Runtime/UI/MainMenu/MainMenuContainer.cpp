/*
 * Takes the name of the menu template from the settings; the base class instantiates it under this
 * node at start.
 */
#include "Runtime/UI/MainMenu/MainMenuContainer.h"

#include "Platform/Engine/TemplateType.h"
#include "Runtime/UI/MainMenu/MainMenuSettings.h"

namespace Vorlane::UI {

TEMPLATE_TYPE(MainMenuContainer);

QString MainMenuContainer::ContentTemplate() const
{
    return MainMenuSettings::instance().MainMenuTemplate;
}

} // namespace Vorlane::UI

#include "moc_MainMenuContainer.cpp"
