/*
 * Builds a dialog through chained setters and reports its answer once it is hidden. Prompt resets
 * the popup, sets the texts and creates the buttons; callbacks, image and highlight are set on the
 * returned reference. A press or the close button only records a result and hides the window.
 * OnHidden then leads to Deliver, which runs the callback and completes the task that ShowAsync
 * returned.
 */
#include "Runtime/UI/VL_ConfirmationPopup.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/TemplateType.h"
#include "Runtime/Debug/Debug.h"
#include "Runtime/UI/Components/Colored/VL_ColorImage.h"

namespace Vorlane::UI {
namespace {

constexpr double imageFadeSeconds = 0.2;

double ShareOfFullHeight(PopupSize size)
{
    // Indexed by the enum's value, so the order must match PopupSize; a value beyond 2 makes at()
    // throw. With a full height of 800 the shares give 400, 600 and 800.
    constexpr std::array shares{0.5, 0.75, 1.0};
    return shares.at(static_cast<std::size_t>(size));
}

} // namespace

TEMPLATE_TYPE(VL_ConfirmationPopup);

void VL_ConfirmationPopup::OnCreated()
{
    VL_ModalWindowPopup::OnCreated();
    // Measured once, before a size is set, because SetSize scales from it. Scaling the current
    // height instead would compound: half of 800 and half again would be 200.
    fullHeight = PanelHeight();
}

VL_ConfirmationPopup& VL_ConfirmationPopup::Prompt(const QString& title, const QString& msg, ConfirmationOption options)
{
    Debug::Log("Dialog for " + title);
    return Refresh(title, msg, options);
}

VL_ConfirmationPopup& VL_ConfirmationPopup::Refresh(const QString& title, const QString& msg,
                                                    ConfirmationOption options)
{
    return Reset().SetTitle(title).SetMessage(msg).CreateButtons(options);
}

VL_ConfirmationPopup& VL_ConfirmationPopup::Reset()
{
    // These overwrite what was set earlier, so a caller who wants another transition, size or
    // closing behaviour sets it after Prompt or Refresh.
    destroyOnClose = true;
    showTransitionAnimation = hideTransitionAnimation = TransitionAnimation::Fade;
    return SetSmallPopup();
}

VL_ConfirmationPopup& VL_ConfirmationPopup::CreateButtons(ConfirmationOption options)
{
    // This removes everything under the parent, dynamic buttons included, so AddDynamicButton has
    // to come after Prompt or Refresh.
    for (Node* old : buttonsParent->ChildNodes()) {
        old->SetActive(false);
        Destroy(old);
    }
    confButtons.clear();
    buttons.clear();

    for (const ConfirmationOption option : ButtonsOf(options)) {
        ConfirmationButton& button = AddButton().Init(option, std::bind_front(&VL_ConfirmationPopup::Answer, this));
        // The map is still empty only for the first button, as each one is entered after this
        // line, so the first option starts out highlighted.
        button.SetHighlight(confButtons.empty());
        confButtons[option] = &button;
    }
    return SetHighlightWithPlainButton();
}

VL_ConfirmationPopup& VL_ConfirmationPopup::AddDynamicButton(const QString& option)
{
    // A dynamic button leaves confirmationResult empty, which is how Deliver recognises it. It is
    // not entered in confButtons either, so highlighting and custom texts, which go by option, do
    // not reach it.
    AddButton().Init(option, [this](const QString& text) {
        confirmationResultDynamic = text;
        Hide();
    });
    return *this;
}

ConfirmationButton& VL_ConfirmationPopup::AddButton()
{
    auto* button = Instantiate<ConfirmationButton>(buttonTemplate.data(), buttonsParent);
    buttons.push_back(button->btn);
    RefreshButtonsPanel();
    return *button;
}

VL_ConfirmationPopup& VL_ConfirmationPopup::SetTitle(const QString& title)
{
    txtTitle->ForceText(title);
    return *this;
}

VL_ConfirmationPopup& VL_ConfirmationPopup::SetMessage(const QString& msg)
{
    txt->ForceText(msg);
    return *this;
}

VL_ConfirmationPopup& VL_ConfirmationPopup::SetSize(PopupSize size)
{
    SetPanelHeight(fullHeight * ShareOfFullHeight(size));
    // A small popup has no room for an image. The two methods do not call each other endlessly,
    // since SetImage sets a size only when it is given an image.
    if (size == PopupSize::SMALL)
        SetImage(std::nullopt);
    return *this;
}

VL_ConfirmationPopup& VL_ConfirmationPopup::SetImage(const std::optional<ABAddress>& image, bool stretchToFill,
                                                     bool /*setImageAsHeader*/, bool fadePreviousImage)
{
    // This replaces a size chosen before; a size set afterwards stands, though SMALL takes the
    // image away again.
    if (image)
        SetSize(PopupSize::BIG);
    // A fade left over from an earlier call would otherwise finish later and put its older image
    // back.
    Tween::CancelAll(imageAB);
    if (fadePreviousImage && imageAB->IsActiveInHierarchy()) {
        // The old image fades out until 0.2 s, is swapped there while invisible, and the new one
        // fades in until 0.4 s.
        Tween::Alpha(imageAB, 0, imageFadeSeconds).OnComplete([=, this] { ShowImage(image, stretchToFill); });
        Tween::Alpha(imageAB, 1, imageFadeSeconds).Delay(imageFadeSeconds);
    } else {
        // A cancelled fade may have left the image partly transparent.
        imageAB->setOpacity(1);
        ShowImage(image, stretchToFill);
    }
    return *this;
}

void VL_ConfirmationPopup::ShowImage(const std::optional<ABAddress>& image, bool stretchToFill)
{
    // The parent is switched, so whatever surrounds the image disappears along with it.
    imageAB->ParentNode()->SetActive(image.has_value());
    if (!image)
        return;
    LayoutElement::Of(imageAB).SetFillWidth(stretchToFill);
    LayoutElement::Of(imageAB).SetFillHeight(stretchToFill);
    imageAB->Set(*image);
}

VL_ConfirmationPopup& VL_ConfirmationPopup::SetImageColor(const VL_ColorSettings& colorSettings)
{
    imageAB->GetOrAddComponent<VL_ColorImage>()->Set(colorSettings);
    return *this;
}

VL_ConfirmationPopup& VL_ConfirmationPopup::SetCallback(Callback callback)
{
    confirmationCallback = std::move(callback);
    return *this;
}

VL_ConfirmationPopup& VL_ConfirmationPopup::SetCallback(const std::function<void()>& callback)
{
    // An empty callback is ignored and the earlier one stays, whereas the overload above stores an
    // empty one and so clears it.
    return callback ? SetCallback([callback](ConfirmationOption) { callback(); }) : *this;
}

VL_ConfirmationPopup& VL_ConfirmationPopup::SetDynamicCallback(std::function<void(QString)> callback)
{
    confirmationCallbackDynamic = std::move(callback);
    return *this;
}

VL_ConfirmationPopup& VL_ConfirmationPopup::SetHighlightedOption(ConfirmationOption option)
{
    // Without a button for the option the present highlight stays, rather than being removed from
    // all buttons.
    if (!confButtons.contains(option))
        return *this;
    for (const auto& [buttonOption, button] : confButtons)
        button->SetHighlight(buttonOption == option);
    confButtons.at(option)->node()->SetAsLastSibling();
    return *this;
}

VL_ConfirmationPopup& VL_ConfirmationPopup::SetHighlightWithPlainButton()
{
    for (const auto& [option, button] : confButtons)
        button->HighlightWithPlainButtons();
    return *this;
}

VL_ConfirmationPopup& VL_ConfirmationPopup::SetButtonCustomText(ConfirmationOption option, const QString& customText)
{
    if (confButtons.contains(option))
        confButtons.at(option)->SetCustomText(customText);
    return *this;
}

VL_ConfirmationPopup& VL_ConfirmationPopup::SetButtonShadow(bool active)
{
    buttonShadow->SetActive(active);
    return *this;
}

VL_ConfirmationPopup& VL_ConfirmationPopup::SetCloseButton(bool visible)
{
    showCloseButton = visible;
    return *this;
}

VL_ConfirmationPopup& VL_ConfirmationPopup::SetCloseOnBlockerClick(bool active, bool force)
{
    DialogWindowBase::SetCloseOnBlockerClick(active, force);
    return *this;
}

VL_ConfirmationPopup& VL_ConfirmationPopup::SetAutoCloseWithCallback(double delay)
{
    SetAutoClose(delay);
    return *this;
}

Task<ConfirmationOption> VL_ConfirmationPopup::ShowAsync()
{
    Show();
    // This task ends with the answer, after the popup has been hidden, and not with the end of the
    // show.
    return answer.GetTask();
}

void VL_ConfirmationPopup::Answer(ConfirmationOption option)
{
    Debug::Log("User Pressed" + ToString(option));
    // Recorded before Hide, because a popup that is still showing hides at once and delivers its
    // result within that call.
    confirmationResult = option;
    Hide();
}

void VL_ConfirmationPopup::OnCloseClicked()
{
    Debug::Log("User closed prompt");
    confirmationResult = ConfirmationOption::Cancel;
    DialogWindowBase::OnCloseClicked();
}

void VL_ConfirmationPopup::OnHidden()
{
    Platform::Log::Guard([this] { VL_ModalWindowPopup::OnHidden(); });
    Deliver();
}

void VL_ConfirmationPopup::Deliver()
{
    // A popup hidden without an answer counts as cancelled.
    const ConfirmationOption result = confirmationResult.value_or(ConfirmationOption::Cancel);
    // Both callbacks are taken out of the members before either is called, so each runs at most
    // once, and one set during the call is kept.
    const auto callback = std::exchange(confirmationCallback, nullptr);
    const auto dynamicCallback = std::exchange(confirmationCallbackDynamic, nullptr);
    Platform::Log::Guard([&] {
        // A fixed option takes precedence over a dynamic one. If a dynamic button was pressed but
        // no dynamic callback is set, the ordinary callback runs with Cancel.
        if (!confirmationResult && confirmationResultDynamic && dynamicCallback)
            dynamicCallback(*confirmationResultDynamic);
        else if (callback)
            callback(result);
    });
    // The task is completed after the callback has run. For a dynamic button it yields Cancel, as
    // the text goes only to the dynamic callback.
    answer.SetResult(result);
}

} // namespace Vorlane::UI

#include "moc_VL_ConfirmationPopup.cpp"
