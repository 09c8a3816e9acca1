/*
 * Sets up a button that answers with either a fixed option or a free text. Both Init overloads
 * bind the answer into a click handler without arguments and leave naming, labelling and
 * subscribing to Bind. A highlight takes two steps: SetHighlight stores the flag, then one of the
 * two style methods applies it.
 */
#include "Runtime/UI/ConfirmationButton.h"

#include "Platform/Engine/TemplateType.h"

namespace Vorlane::UI {

TEMPLATE_TYPE(ConfirmationButton);

ConfirmationButton& ConfirmationButton::Init(ConfirmationOption option,
                                             std::function<void(ConfirmationOption)> confirmationCallback)
{
    answer = option;
    Bind(ToString(option), ButtonTextKey(option), std::bind_front(std::move(confirmationCallback), option));
    return *this;
}

ConfirmationButton& ConfirmationButton::Init(const QString& option,
                                             std::function<void(QString)> dynamicConfirmationCallback)
{
    // None keeps a text button from matching a search for a named option.
    answer = ConfirmationOption::None;
    Bind(option, "VL_Dynamic_Button_" + option, std::bind_front(std::move(dynamicConfirmationCallback), option));
    return *this;
}

void ConfirmationButton::Bind(const QString& name, const QString& textKey, std::function<void()> onClick)
{
    if (!btn)
        btn = node()->GetComponent<Button>();
    node()->setObjectName("btn" + name);
    btn->setObjectName("option-" + name);
    localizedText->Set(textKey);
    // Dropping the earlier subscription lets Init run again without one click answering twice.
    btn->Clicked.Unsubscribe(this);
    btn->Clicked.Subscribe(this, std::move(onClick));
}

void ConfirmationButton::SetCustomText(const QString& text)
{
    localizedText->ForceText(text);
}

void ConfirmationButton::HighlightWithPlainButtons()
{
    filled = highlighted;
    Q_EMIT filledChanged();
}

void ConfirmationButton::HighlightWithColors()
{
    // Without the highlight the colour returns to white, which also undoes an earlier green.
    const QColor normal = highlighted ? Qt::green : Qt::white;
    btn->SetStateColors({.normal = normal, .pressed = normal.darker()});
}

} // namespace Vorlane::UI

#include "moc_ConfirmationButton.cpp"
