/*
 * Builds the confirmation, error and coming-soon prompts on one function and also offers the
 * system's own alert. Overloads that take keys resolve them and end in the text overload of
 * RequestConfirmationPrompt, which returns the popup unshown so that the caller can set it up and
 * then call Show. The error and coming-soon requests make that last call themselves. ShowWindowOf
 * is the step shared by the ShowCustom templates of the header.
 */
#include "Runtime/UI/ModalManager.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Services/Native/NativeAlert.h"
#include "Platform/Services/Services.h"
#include "Runtime/Localization/LocalizationController.h"
#include "Runtime/Localization/LocalizationKeys.h"
#include "Runtime/UI/VL_ConfirmationPopup.h"

namespace Vorlane::UI {

TEMPLATE_TYPE(ModalManager);

VL_ConfirmationPopup& ModalManager::RequestConfirmationPrompt(const QString& title, const QString& text,
                                                              ConfirmationOption confOptions, const QString& screenType)
{
    auto* popup = NewPopup<VL_ConfirmationPopup>("VL_ConfirmationPopupView");
    popup->node()->setObjectName(screenType);
    popup->screenDefinition.CustomScreenType = screenType;
    return popup->Prompt(title, text, confOptions);
}

VL_ConfirmationPopup& ModalManager::RequestConfirmationPrompt(const LocalizationKeyGroup& titleGroup,
                                                              const LocalizationKeyGroup& textGroup,
                                                              ConfirmationOption confOptions, const QString& screenType)
{
    // The keys are resolved here, once: the popup receives finished strings and no keys.
    return RequestConfirmationPrompt(LocalizationController::GetString(titleGroup),
                                     LocalizationController::GetString(textGroup), confOptions, screenType);
}

void ModalManager::RequestNYIPopup(const QString& feature)
{
    // The feature name is an argument of the body text and is inserted as given, so callers pass
    // it already localized.
    RequestConfirmationPrompt(VL_Localization_Key::VL_ComingSoon_Title,
                              {VL_Localization_Key::VL_ComingSoon_Body, {feature}}, ConfirmationOption::Close,
                              "NOT_IMPLEMENTED")
        .Show();
}

void ModalManager::RequestErrorPrompt(VL_Localization_Key errorMessageKey, const QStringList& args)
{
    RequestErrorPrompt(LocalizationController::GetString({errorMessageKey, args}));
}

void ModalManager::RequestErrorPrompt(const QString& errorMessage)
{
    // The title is a fixed string and not a key, so it is the same in every language.
    RequestConfirmationPrompt(QString("Ooooops"), errorMessage, ConfirmationOption::OK, ToString(ScreenType::ERROR))
        .SetSmallPopup()
        .Show();
}

// The parameters are taken by value because this is a coroutine: its frame has to keep them until
// the alert is answered.
Task<ConfirmationOption> ModalManager::RequestNativeDialog(QString title, QString message,
                                                           std::vector<ConfirmationOption> confOptions)
{
    constexpr std::size_t mostButtons = 3;
    // Without options there would be no button whose index could be turned into an answer.
    if (confOptions.empty())
        co_return ConfirmationOption::None;
    // The minimum keeps resize from growing the list: five options become the first three, while
    // one stays one.
    confOptions.resize(std::min(confOptions.size(), mostButtons));

    QStringList labels;
    for (const ConfirmationOption option : confOptions)
        labels.append(LocalizationController::GetString(ButtonTextKey(option)));
    // The answer is an index into the labels, which were built in the order of confOptions. With
    // Yes, No and Cancel, index 1 gives No. An index outside the list makes at() throw.
    co_return confOptions.at(co_await Services::Get<NativeAlert>().Show(title, message, labels));
}

// This is a plain function and no coroutine, so a missing window throws straight at the caller of
// ShowCustomPopup or ShowCustomModal, even where the task itself is forgotten.
Task<> ModalManager::ShowWindowOf(const Behaviour* dialog)
{
    auto* window = dialog->node()->GetComponentInParent<VL_ModalWindowBase>();
    if (!window)
        throw std::runtime_error("The dialog " + dialog->node()->objectName().toStdString() + " has no window");
    return window->ShowAsync();
}

} // namespace Vorlane::UI

#include "moc_ModalManager.cpp"
