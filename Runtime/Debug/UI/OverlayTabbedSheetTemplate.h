#pragma once

#include "Platform/Engine/Templates.h"
#include "Platform/Widgets/Toggle.h"
#include "Runtime/Debug/UI/OverlayTab.h"
#include "Runtime/UI/DialogWindowBase.h"

namespace Vorlane {

/// A window of several tabs, with a row of buttons to choose among them.
class OverlayTabbedSheetTemplate : public UI::DialogWindowBase {
    Q_OBJECT

public:
    /// Each of these may be called on the open window, which then offers the new tabs in place of the old.
    void ShowAllTabs();
    void Show(int tabIndex);
    void Show(const QString& titleKey, std::vector<int> tabIndexes, int defaultIndex);

    void ActivateTab(int index);
    /// Closes the window unless one of its tabs objects.
    void OnCloseClicked() override { CheckIfCanClose().Forget(); }

    TEMPLATE_REFS(Vorlane::OverlayTab, tabs)
    TEMPLATE_REF(Platform::ToggleGroup, tabButtonsParent)
    /// Holds a `TabButton`.
    TEMPLATE_REF(QQmlComponent, tabTemplate)

protected:
    void OnCreated() override;
    void Setup() override;
    void OnHidden() override;

private:
    void ShowTabs(std::vector<int> tabIndexes, int defaultIndex);
    void CreateTabButtons(int defaultIndex);
    void DestroyTabButtons();
    Task<> CheckIfCanClose();

    std::vector<int> tabsShownIndexes;
};

} // namespace Vorlane
