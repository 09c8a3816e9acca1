#pragma once

#include "Platform/Widgets/Control.h"
#include "Platform/Widgets/Graphic.h"
#include "Platform/Widgets/Sprite.h"

#include <optional>

namespace Platform {

/// A control that is clicked. Its look is its children.
class Button : public Control {
    Q_OBJECT
    /// The graphic that takes the state colours and, when it is a picture, the state sprites.
    Q_PROPERTY(Platform::Graphic* image READ Image WRITE SetImage)

public:
    struct StateColors {
        QColor normal;
        QColor pressed;
    };
    /// A null sprite leaves the picture's own in place.
    struct StateSprites {
        Sprite highlighted;
        Sprite pressed;
        Sprite selected;
        Sprite disabled;
    };

    explicit Button(QQuickItem* parent = nullptr);

    Event<> Clicked;
    /// Raised for a click of any button or toggle, before its own listeners.
    static inline Event<Control*> AnyClicked;

    /// A button that is switched off ignores presses but, unlike one that is not interactable, looks as ever.
    bool IsButtonEnabled() const { return switchedOn; }
    void SetButtonEnabled(bool value) { switchedOn = value; }

    Graphic* Image() const { return target; }
    void SetImage(Graphic* value) { target = value; }
    void SetStateColors(const StateColors& value);
    const StateSprites& GetStateSprites() const { return sprites; }
    void SetStateSprites(const StateSprites& value);

protected:
    bool RespondsToInput() const override { return switchedOn && IsInteractable(); }
    void OnClicked(QPointF) override;

private:
    void ShowState();

    QPointer<Graphic> target;
    std::optional<StateColors> colors;
    StateSprites sprites;
    bool switchedOn = true;
};

} // namespace Platform
