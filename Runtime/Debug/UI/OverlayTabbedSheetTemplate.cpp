/*
 * Runs a sheet of tabs, of which any subset can be offered at a time. Every way of showing it ends
 * in ShowTabs, which records the offered indexes, builds their buttons and activates one tab.
 * Switching, closing and hiding then work on those recorded indexes, which are positions in the
 * full list of tabs.
 */
#include "Runtime/Debug/UI/OverlayTabbedSheetTemplate.h"

#include "Platform/Engine/TemplateType.h"
#include "Runtime/Debug/UI/TabButton.h"

#include <numeric>

namespace Vorlane {

TEMPLATE_TYPE(OverlayTabbedSheetTemplate);

void OverlayTabbedSheetTemplate::OnCreated()
{
    // Each tab gets its index in the full list before the base class goes on, so it can activate
    // itself from then on.
    for (int index = 0; OverlayTab * tab : tabs)
        tab->OnAwake(this, index++);
    DialogWindowBase::OnCreated();
}

void OverlayTabbedSheetTemplate::Setup()
{
    for (OverlayTab* tab : tabs)
        tab->OnSetup();
}

void OverlayTabbedSheetTemplate::ShowAllTabs()
{
    std::vector<int> all(tabs.size());
    std::iota(all.begin(), all.end(), 0);
    ShowTabs(std::move(all), 0);
}

// Offers a single tab under its own title.
void OverlayTabbedSheetTemplate::Show(int tabIndex)
{
    Show(tabs[tabIndex]->titleKey, {tabIndex}, tabIndex);
}

void OverlayTabbedSheetTemplate::Show(const QString& titleKey, std::vector<int> tabIndexes, int defaultIndex)
{
    SetTitle(titleKey);
    ShowTabs(std::move(tabIndexes), defaultIndex);
}

void OverlayTabbedSheetTemplate::ShowTabs(std::vector<int> tabIndexes, int defaultIndex)
{
    for (OverlayTab* tab : tabs)
        tab->node()->SetActive(false);
    // Must be set before the buttons are made and a tab is activated, since both walk this list.
    tabsShownIndexes = std::move(tabIndexes);
    for (const int index : tabsShownIndexes)
        tabs[index]->OnShow();
    // A single tab needs no row of buttons.
    tabButtonsParent->node()->SetActive(tabsShownIndexes.size() > 1);
    // Removes the buttons of an earlier showing, which would otherwise stand beside the new ones.
    DestroyTabButtons();
    CreateTabButtons(defaultIndex);
    ActivateTab(defaultIndex);
    DialogWindowBase::Show();
}

void OverlayTabbedSheetTemplate::CreateTabButtons(int defaultIndex)
{
    for (const int index : tabsShownIndexes) {
        Instantiate<TabButton>(tabTemplate.data(), tabButtonsParent->node())
            ->Init(tabs[index], tabButtonsParent, index == defaultIndex);
    }
}

void OverlayTabbedSheetTemplate::DestroyTabButtons()
{
    tabButtonsParent->node()->DestroyChildren();
}

// With tabs 0, 2 and 3 offered, index 2 activates that one and deactivates 0 and 3, even if they
// were not active before. Tabs that are not offered are left alone.
void OverlayTabbedSheetTemplate::ActivateTab(int index)
{
    for (const int shown : tabsShownIndexes) {
        OverlayTab* tab = tabs[shown];
        tab->node()->SetActive(shown == index);
        if (shown == index)
            tab->OnActivate();
        else
            tab->OnDeactivate();
    }
}

Task<> OverlayTabbedSheetTemplate::CheckIfCanClose()
{
    // Loops over a copy, because the offered tabs may change while an answer is awaited. The first
    // refusal ends the round: later tabs are not asked and the sheet stays open.
    for (const auto asked = tabsShownIndexes; const int index : asked) {
        if (!co_await tabs[index]->CanHide())
            co_return;
    }
    Hide();
}

void OverlayTabbedSheetTemplate::OnHidden()
{
    // Every offered tab is told, not just the active one.
    for (const int index : tabsShownIndexes) {
        tabs[index]->node()->SetActive(false);
        tabs[index]->OnHidden();
    }
    DestroyTabButtons();
}

} // namespace Vorlane

#include "moc_OverlayTabbedSheetTemplate.cpp"
