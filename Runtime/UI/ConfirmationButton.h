#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Widgets/Button.h"
#include "Runtime/Localization/LocalizedText.h"
#include "Runtime/UI/ConfirmationOption.h"

namespace Vorlane::UI {

/// One answer button of a confirmation.
class ConfirmationButton : public Behaviour {
    Q_OBJECT
    /// Whether the button is drawn as the main action.
    Q_PROPERTY(bool filled MEMBER filled NOTIFY filledChanged)

public:
    ConfirmationButton& Init(ConfirmationOption option, std::function<void(ConfirmationOption)> confirmationCallback);
    /// A button that answers with a text.
    ConfirmationButton& Init(const QString& option, std::function<void(QString)> dynamicConfirmationCallback);

    /// None for a button that answers with a text.
    ConfirmationOption confOption() const { return answer; }
    void SetCustomText(const QString& text);

    /// Takes effect through one of the two styles below.
    void SetHighlight(bool highlight) { highlighted = highlight; }
    void HighlightWithPlainButtons();
    void HighlightWithColors();

    /// The button on the behaviour's own node when the template names none.
    TEMPLATE_REF(Platform::Button, btn)
    TEMPLATE_REF(Vorlane::LocalizedText, localizedText)

Q_SIGNALS:
    void filledChanged();

private:
    void Bind(const QString& name, const QString& textKey, std::function<void()> onClick);

    ConfirmationOption answer = ConfirmationOption::None;
    bool highlighted = false;
    bool filled = false;
};

} // namespace Vorlane::UI
