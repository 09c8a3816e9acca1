#pragma once

#include "Platform/Widgets/LayoutGroup.h"
#include "Runtime/UI/DialogWindowBase.h"

namespace Vorlane::UI {

/// A panel that slides between a collapsed and an expanded height. A tap on its blocker collapses it.
class VL_SlidingWindow : public DialogWindowBase {
    Q_OBJECT

public:
    bool expanded() const { return isExpanded; }
    void SetExpanded(bool expand);

    std::optional<QString> ScreenName() const override;
    void OnBlockerClicked() override { SetExpanded(false); }

    /// Both tell whether the window is expanded: when it starts to slide, and when it has arrived.
    Event<bool> OnViewChanged;
    Event<bool> OnExpandedComplete;

    /// Expanding uses its out curve and collapsing its in curve.
    Ease slideEaseInOut = Ease::InOutBack;
    TEMPLATE_VALUE(double, slideDuration, 0.1)
    TEMPLATE_REF(QQuickItem, collapsedPanelRect)
    TEMPLATE_REF(QQuickItem, expandedPanelRect)
    TEMPLATE_REF(Platform::Node, panel)
    TEMPLATE_REF(Platform::Node, topShadow)
    TEMPLATE_REF(Platform::LayoutGroup, vGroup)
    TEMPLATE_REF(Platform::Button, btnExpand)
    TEMPLATE_REF(Platform::Node, buttonShadow)
    TEMPLATE_REF(Platform::Node, arrow)

protected:
    void Setup() override;
    void OnBeforeShow() override;
    void OnShown() override;

private:
    Ease SlideToExpandEase() const { return EaseBefore(1); }
    Ease SlideToCollapseEase() const { return EaseBefore(2); }
    Ease EaseBefore(int steps) const;

    void InitializeView();
    void OnExpandClicked() { SetExpanded(!isExpanded); }
    void Slide();
    Task<> UpdateView();

    bool isExpanded = false;
};

/// A dialog whose content scrolls.
class ScrollablePopup : public DialogWindowBase {
    Q_OBJECT

public:
    TEMPLATE_REF(Platform::Node, scrollView)
};

/// The content of a sheet.
struct SheetReference {
    Ref<LayoutGroup> contentVGroup;
};

} // namespace Vorlane::UI
