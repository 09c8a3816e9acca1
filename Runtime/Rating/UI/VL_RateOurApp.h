#pragma once

#include "Runtime/UI/ModalWindows/VL_ModalWindowPopup.h"

namespace Vorlane::Rating {

/// The popup in which the player gives the app its stars.
class VL_RateOurApp : public Behaviour {
    Q_OBJECT

public:
    using Callback = std::function<void(bool submitted, int stars, int starCount)>;

    /// The callback, which may be empty, is called at most once.
    void Prompt(Callback callback);

    void OnStarClicked(int starIndex);
    void OnSubmitClicked();
    void OnCloseWithoutSubmit() { Answer(false, 0, 0); }

    TEMPLATE_REF(Vorlane::UI::VL_ModalWindowPopup, popup)
    TEMPLATE_REFS(Platform::Button, stars)
    TEMPLATE_REF(Platform::Button, btnSubmit)
    // Colours of the palette, as `VL_ColorSettings::Parse` reads them.
    TEMPLATE_VALUE(QString, defaultColorSettings)
    TEMPLATE_VALUE(QString, fadedColorSettings)

private:
    void ShowChoice();
    void Answer(bool submitted, int chosenStars, int starCount);

    std::optional<int> lastStarClicked;
    Callback OnRateAppPopupClosed;
};

} // namespace Vorlane::Rating
