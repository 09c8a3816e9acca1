/*
 * Runs the star popup: Prompt stores the callback, wires the buttons and shows the popup, and each
 * star click updates lastStarClicked, from which ShowChoice repaints. Submitting and closing both
 * end in Answer, which passes the result on once.
 */
#include "Runtime/Rating/UI/VL_RateOurApp.h"

#include "Platform/Data/Format.h"
#include "Platform/Engine/TemplateType.h"
#include "Runtime/Debug/Debug.h"
#include "Runtime/Misc/VL_ColorSettings.h"

namespace Vorlane::Rating {

TEMPLATE_TYPE(VL_RateOurApp);

void VL_RateOurApp::Prompt(Callback callback)
{
    OnRateAppPopupClosed = std::move(callback);
    for (int index = 0; Button * star : std::as_const(stars)) {
        star->setObjectName(Format("star-{0}", index));
        // The increment happens as the capture is made, so each handler keeps its own zero-based
        // position.
        star->Clicked.Subscribe(this, [this, starIndex = index++] { OnStarClicked(starIndex); });
    }
    btnSubmit->Clicked.Subscribe(this, &VL_RateOurApp::OnSubmitClicked);
    popup->Closed.Subscribe(this, &VL_RateOurApp::OnCloseWithoutSubmit);

    ShowChoice();
    popup->Show();
}

void VL_RateOurApp::OnStarClicked(int starIndex)
{
    Debug::Log(Format("Star {0} clicked", starIndex));
    lastStarClicked = starIndex;
    ShowChoice();
}

void VL_RateOurApp::OnSubmitClicked()
{
    if (!lastStarClicked)
        return;
    popup->Hide();
    // Positions count from 0 and ratings from 1, so a click on the third star, index 2, is
    // reported as 3.
    Answer(true, *lastStarClicked + 1, static_cast<int>(stars.size()));
}

void VL_RateOurApp::ShowChoice()
{
    btnSubmit->SetInteractable(lastStarClicked.has_value());
    for (int index = 0; Button * star : std::as_const(stars)) {
        // An int is never less than or equal to an empty optional, so before the first click the
        // stars are all faded. After a click on index 2, stars 0 to 2 get the default colour.
        const QString& colorSettings = index++ <= lastStarClicked ? defaultColorSettings : fadedColorSettings;
        star->Image()->SetColor(VL_ColorSettings::Parse(colorSettings).value().GetColor());
    }
}

void VL_RateOurApp::Answer(bool submitted, int chosenStars, int starCount)
{
    // Emptied before the call, so a later close or submit finds nothing to call.
    if (const Callback callback = std::exchange(OnRateAppPopupClosed, nullptr))
        callback(submitted, chosenStars, starCount);
}

} // namespace Vorlane::Rating

#include "moc_VL_RateOurApp.cpp"
