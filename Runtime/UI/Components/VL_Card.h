#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Task.h"
#include "Platform/Widgets/Button.h"
#include "Runtime/AssetBundles/UI/ImageAB.h"
#include "Runtime/Localization/LocalizedText.h"
#include "Runtime/Misc/VL_CardItem.h"

namespace Vorlane {
class VL_AutoLayoutComponentHandler;
}

namespace Vorlane::UI {

/// A picture, a title and a text that expands from an introduction to the whole.
///
/// The card measures its height closed and expanded once, the first time it shows each, and keeps them: toggling it
/// again lays out only the new text.
class VL_Card : public Behaviour {
    Q_OBJECT

public:
    /// The card's rectangle, which takes the measured heights.
    TEMPLATE_REF(QQuickItem, rectT)
    TEMPLATE_REF(Vorlane::LocalizedText, title)
    TEMPLATE_REF(Vorlane::LocalizedText, text)
    /// 0 keeps the width that the card's layout gives it.
    TEMPLATE_VALUE(double, width, 0)
    /// The card's height without what the text adds to its introduction; 0 measures it the first time the card shows.
    TEMPLATE_VALUE(double, initHeight, 0)
    TEMPLATE_REF(Vorlane::ImageAB, img)
    /// These two are optional.
    TEMPLATE_REF(Platform::Button, btnExpand)
    TEMPLATE_REF(QQuickItem, btnExpandArrow)

    std::function<void()> OnBeforeExpandToggledAction;
    std::function<void()> OnAfterExpandToggledAction;

    void Init(const VL_CardItem& cardRule);
    /// Shows the text of the present state at once, without measuring anything.
    void UpdateView2() { text->Set(expanded ? textFullKey : textIntroKey); }

    bool IsExpanded() const { return expanded; }
    double MinHeight() const { return minHeight; }
    double ClosedHeight() const { return closedHeight; }
    double ExpandedHeight() const { return expandedHeight; }

protected:
    void OnCreated() override;
    void OnStart() override;

private:
    void OnExpandClicked();
    Task<> UpdateView();
    VL_AutoLayoutComponentHandler& TextLayout();
    double TextHeight() const;
    void SetSize(double height);

    QString textIntroKey;
    QString textFullKey;
    /// The height of the text with its introduction; 0 until measured, as are the two heights of the card.
    double minHeight = 0;
    double closedHeight = 0;
    double expandedHeight = 0;
    bool expanded = false;
    Ref<VL_AutoLayoutComponentHandler> textAutoLayoutController;
    Task<> viewUpdate;
};

} // namespace Vorlane::UI
