#include "Runtime/Misc/UI/SafeAreaFill.h"

#include "Platform/Engine/Stage.h"
#include "Platform/Engine/TemplateType.h"
#include "Runtime/Common.h"

namespace Vorlane {

TEMPLATE_TYPE(SafeAreaFill);

void SafeAreaFill::OnStart()
{
    UpdateView((fixScaleFactor ? fixScaleFactor->canvasScaler() : canvas.get())->ScaleFactor());
}

void SafeAreaFill::UpdateView(double scaleFactor)
{
    const double ownUnitsPerTargetUnit = Common::GetParentCanvasScaleFactor(target) / scaleFactor;
    const double unsafeBand = Stage::Screen().unsafePixels.top() / scaleFactor;
    node()->setPosition({target->x() * ownUnitsPerTargetUnit, 0});
    node()->setSize(target->size() * ownUnitsPerTargetUnit + QSizeF(0, unsafeBand));
}

} // namespace Vorlane

#include "moc_SafeAreaFill.cpp"
