#include "Runtime/UI/ModalWindows/StatisticRow.h"

#include "Platform/Engine/TemplateType.h"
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
    // Opaque grey marks the rows that only a developer sees. On the sheet and its light stripes it reads at 3.5:1
    // or more, which the bold weight of the row's name carries.
    const QColor developerGrey = QColor::fromRgbF(0.5, 0.5, 0.5, 1);
    localizedName->SetColor(developerGrey);
}

} // namespace Vorlane::UI

#include "moc_StatisticRow.cpp"
