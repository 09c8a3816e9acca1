#include "Runtime/LevelAndExperience/UI/XPBar.h"

#include "Platform/Data/Format.h"
#include "Platform/Engine/TemplateType.h"

namespace Vorlane {

TEMPLATE_TYPE(XPBar);

QString XPBar::FormatXPText(const QString& text)
{
    return Format("<b><color={0}>{1}</color></b>", XPTextColor, text);
}

QString XPBar::FormatXPValue(int xp)
{
    return FormatXPText(Format("{0} XP", xp));
}

} // namespace Vorlane

#include "moc_XPBar.cpp"
