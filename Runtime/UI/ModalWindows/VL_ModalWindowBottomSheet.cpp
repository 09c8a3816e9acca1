/*
 * Gives a sheet's panel the height for its type and switches its layouts around a show: on before
 * it, and off at the end of the frame in which it is shown. Heights are in layout units, so screen
 * pixels are divided by the scale factor first.
 */
#include "Runtime/UI/ModalWindows/VL_ModalWindowBottomSheet.h"

#include "Platform/Engine/Stage.h"
#include "Platform/Engine/TemplateType.h"
#include "Runtime/DPI/ScaleFactorUtilities.h"

namespace Vorlane::UI {
namespace {

constexpr double tinyHeight = 360;
constexpr double smallHeight = 412;
constexpr double mediumHeight = 540;
constexpr double tallMediumHeight = 640;
constexpr double tallScreenForMedium = 750;
constexpr double tallScreenForBig = 780;
constexpr double gapAboveBig = 36;
constexpr double tallGapAboveBig = 54;

double SheetHeight(VL_ModalWindowBottomSheetType type)
{
    const double scaleFactor = ScaleFactorUtilities::ScaleFactor();
    const double screen = Stage::Screen().pixels.height() / scaleFactor;
    switch (type) {
        using enum VL_ModalWindowBottomSheetType;
    case TINY: return tinyHeight;
    case SMALL: return smallHeight;
    // A screen of 2340 pixels at a scale of 3 is 780 high: MEDIUM_ADAPTIVE gives 640, and BIG,
    // whose limit includes 780, gives 780 - 36 = 744.
    case MEDIUM_ADAPTIVE: return screen < tallScreenForMedium ? mediumHeight : tallMediumHeight;
    case BIG: return screen - (screen <= tallScreenForBig ? gapAboveBig : tallGapAboveBig);
    case FULLSCREEN: return screen - Stage::Screen().unsafePixels.top() / scaleFactor;
    // MEDIUM ends up here. CUSTOM does not, because `Resize` leaves it out.
    default: return mediumHeight;
    }
}

} // namespace

TEMPLATE_TYPE(VL_ModalWindowBottomSheet);

void VL_ModalWindowBottomSheet::SetupChildren()
{
    if (btnClose)
        btnClose->SetActive(showCloseButton);
    Resize();
}

void VL_ModalWindowBottomSheet::Resize()
{
    if (bottomSheetType != VL_ModalWindowBottomSheetType::CUSTOM)
        panel->setHeight(SheetHeight(bottomSheetType));
    // The layouts may be off since the last show, and the content follows the new height only
    // while they are on.
    EnableLayouts(innerVGroup);
    DisableLayoutsAtEndOfFrame(innerVGroup);
}

void VL_ModalWindowBottomSheet::OnShown()
{
    TryToShowAds();
    if (OnShownAction)
        OnShownAction();
    DisableLayoutsAtEndOfFrame(innerVGroup);
}

void VL_ModalWindowBottomSheet::OnHidden()
{
    if (OnHiddenAction)
        OnHiddenAction();
}

} // namespace Vorlane::UI

#include "moc_VL_ModalWindowBottomSheet.cpp"
