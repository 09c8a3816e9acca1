#pragma once

#include "Runtime/AssetBundles/UI/ImageAB.h"
#include "Runtime/UI/ConfirmationButton.h"
#include "Runtime/UI/DialogWindowBase.h"

#include <QQmlComponent>

namespace Vorlane::UI {

/// The older, simpler confirmation: it answers as soon as a button is pressed, and leaves the banner alone.
class ConfirmationPrompt : public DialogWindowBase {
    Q_OBJECT

public:
    using Callback = std::function<void(ConfirmationOption)>;

    void Prompt(const QString& titleKey, const QString& textKey, const std::optional<ABAddress>& imgPath,
                ConfirmationOption confOptions, Callback callback, bool destroyWhenClosed,
                ConfirmationOption highlighted);

    void OnBlockerClicked() override { Answer(ConfirmationOption::Cancel); }
    void OnCloseClicked() override;

    /// Groups, so that the prompt grows with its picture and its buttons.
    TEMPLATE_REF(Platform::Node, buttonsParent)
    TEMPLATE_REF(Platform::Node, innerObjects)
    TEMPLATE_REF(QQmlComponent, buttonTemplate)
    TEMPLATE_REF(Vorlane::ImageAB, img)
    TEMPLATE_REF(Vorlane::LocalizedText, txt)
    ConfirmationOption highlightedButton = ConfirmationOption::None;

private:
    void OnDisplayAds() override {}
    void OnHideAds() override {}

    void ShowImage(const std::optional<ABAddress>& imgPath);
    void CreateButtons(ConfirmationOption confOptions);
    void Answer(ConfirmationOption option);

    Callback confirmationResult;
    std::vector<ConfirmationButton*> buttons;
};

} // namespace Vorlane::UI
