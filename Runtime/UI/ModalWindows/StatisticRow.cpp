#include "Runtime/UI/ModalWindows/StatisticRow.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Widgets/Theme.h"
#include "Runtime/UI/Components/Colored/VL_ColorTextMesh.h"

namespace Vorlane::UI {

TEMPLATE_TYPE(StatisticRow);

void StatisticRow::Init(const QString& itemName, const QString& value, bool debugStat)
{
    localizedName->Set("VL_UserStatistic_" + itemName);
    txtValue->SetText(value);
    txtValue->setObjectName("stat-" + itemName);
    if (!debugStat)
        return;
    if (auto* paletteColor = localizedName->GetComponent<VL_ColorTextMesh>())
        paletteColor->SetEnabled(false);
    localizedName->SetColor(Platform::Theme::Color("textMuted"));
}

} // namespace Vorlane::UI

#include "moc_StatisticRow.cpp"
