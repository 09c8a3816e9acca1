#pragma once

#include "Platform/Engine/Templates.h"
#include "Runtime/AssetBundles/UI/ImageAB.h"
#include "Runtime/UI/ConfirmationButton.h"
#include "Runtime/UI/ModalWindows/VL_ModalWindowPopup.h"

#include <map>

namespace Vorlane {
struct VL_ColorSettings;
}

namespace Vorlane::UI {

enum class PopupSize { SMALL, MEDIUM, BIG };

/// The app's generic question, made by `ModalManager::RequestConfirmationPrompt` and set up in a chain.
///
/// It answers exactly once, after its hide: with the last button pressed, or Cancel when it ends in any other way.
class VL_ConfirmationPopup : public VL_ModalWindowPopup {
    Q_OBJECT

public:
    using Callback = std::function<void(ConfirmationOption)>;

    VL_ConfirmationPopup& Prompt(const QString& title, const QString& msg, ConfirmationOption options);
    VL_ConfirmationPopup& Refresh(const QString& title, const QString& msg, ConfirmationOption options);
    VL_ConfirmationPopup& Reset();
    /// The first of them is drawn as the main action, until `SetHighlightWithPlainButton` chooses another.
    VL_ConfirmationPopup& CreateButtons(ConfirmationOption options);

    VL_ConfirmationPopup& SetTitle(const QString& title);
    VL_ConfirmationPopup& SetMessage(const QString& msg);
    /// The popup grows beyond its size when its text needs that. SMALL removes the picture.
    VL_ConfirmationPopup& SetSize(PopupSize size);
    VL_ConfirmationPopup& SetSmallPopup() { return SetSize(PopupSize::SMALL); }
    /// A picture makes the popup BIG; none removes the picture.
    VL_ConfirmationPopup& SetImage(const std::optional<ABAddress>& image, bool stretchToFill = true,
                                   bool setImageAsHeader = true, bool fadePreviousImage = false);
    VL_ConfirmationPopup& SetImageColor(const VL_ColorSettings& colorSettings);

    VL_ConfirmationPopup& SetCallback(Callback callback);
    VL_ConfirmationPopup& SetCallback(const std::function<void()>& callback);
    /// Receives the answer of a button that answers with a text.
    VL_ConfirmationPopup& SetDynamicCallback(std::function<void(QString)> callback);
    VL_ConfirmationPopup& AddDynamicButton(const QString& option);

    /// Also moves that button to the end.
    VL_ConfirmationPopup& SetHighlightedOption(ConfirmationOption option);
    VL_ConfirmationPopup& SetHighlightWithPlainButton();
    VL_ConfirmationPopup& SetButtonCustomText(ConfirmationOption option, const QString& customText);
    VL_ConfirmationPopup& SetButtonShadow(bool active);
    VL_ConfirmationPopup& SetCloseButton(bool visible);
    VL_ConfirmationPopup& SetCloseOnBlockerClick(bool active, bool force = false);
    VL_ConfirmationPopup& SetAutoCloseWithCallback(double delay);

    /// Shows the popup and ends with its answer, after a callback has had it.
    Task<ConfirmationOption> ShowAsync();

    void OnBlockerClicked() override { Answer(ConfirmationOption::Cancel); }
    void OnCloseClicked() override;

    /// Lies in a container of its own.
    TEMPLATE_REF(Vorlane::ImageAB, imageAB)
    TEMPLATE_REF(Vorlane::LocalizedText, txt)
    TEMPLATE_REF(QQmlComponent, buttonTemplate)
    TEMPLATE_REF(Platform::Node, buttonShadow)

private:
    void OnCreated() override;
    void OnBeforeHide() override { StopAutoClose(); }
    void OnHidden() override;
    void OnBeforeDestroy() override { Deliver(); }

    ConfirmationButton& AddButton();
    void ShowImage(const std::optional<ABAddress>& image, bool stretchToFill);
    void Answer(ConfirmationOption option);
    void Deliver();

    double fullHeight = 0;
    std::map<ConfirmationOption, Ref<ConfirmationButton>> confButtons;
    Callback confirmationCallback;
    std::function<void(QString)> confirmationCallbackDynamic;
    std::optional<ConfirmationOption> confirmationResult;
    std::optional<QString> confirmationResultDynamic;
    Promise<ConfirmationOption> answer;
};

} // namespace Vorlane::UI
