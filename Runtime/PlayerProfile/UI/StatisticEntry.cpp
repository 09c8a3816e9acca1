/*
 * Fills one row with a name and a value; the debugStat flag decides whether the name is translated
 * and whether its colour changes.
 */
#include "Runtime/PlayerProfile/UI/StatisticEntry.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Widgets/Theme.h"
#include "Runtime/Localization/LocalizationController.h"

namespace Vorlane {

TEMPLATE_TYPE(StatisticEntry);

void StatisticEntry::Init(const QString& itemName, const QString& value, bool debugStat)
{
    txtName->SetText((debugStat ? itemName : LocalizationController::GetString("VL_UserStatistic_" + itemName)) +
                     " : ");
    txtValue->SetText(value);
    // Built from the raw name, so the object name does not change with the language.
    txtValue->setObjectName("statistic-" + itemName);
    if (debugStat)
        txtName->SetColor(Platform::Theme::Color("textMuted"));
}

} // namespace Vorlane

#include "moc_StatisticEntry.cpp"
