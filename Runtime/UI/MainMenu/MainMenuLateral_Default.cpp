/*
 * Creates the entries of the side menu and drives its blocker, tint and scroll shadows as it opens
 * and closes. The blocker is moved in front before each animation and to the back after it, and it
 * is active from the start of a show to the end of a hide. The base class decides which entries
 * exist; this class adds separators and hands the titles to a size uniformizer.
 */
#include "Runtime/UI/MainMenu/MainMenuLateral_Default.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Widgets/Blocker.h"
#include "Runtime/Misc/Extensions/TweenExtension.h"
#include "Runtime/Misc/UI/VL_AutoLayoutComponentHandler.h"

namespace Vorlane::UI {

TEMPLATE_TYPE(MainMenuLateral_Default);

void MainMenuLateral_Default::Setup()
{
    blocker->SetActive(false);
    blocker->GetComponent<Blocker>()->Clicked.Subscribe(this, &MainMenuLateral_Default::OnBlockerClicked);
    btnClose->Clicked.Subscribe(this, &MainMenuLateral_Default::OnBlockerClicked);
    scrollView->ValueChanged.Subscribe(this, &MainMenuLateral_Default::OnScrollValueChanged);
}

void MainMenuLateral_Default::PopulateMenuForScene(GameScene scene)
{
    MainMenuBase::PopulateMenuForScene(scene);
    // The titles are gathered after the base call, when items holds the entries of all categories.
    std::vector<Label*> titles;
    std::ranges::transform(items, std::back_inserter(titles), &MainMenuItem::Title);
    itemSizeUniformizer->Initialize(titles);
}

int MainMenuLateral_Default::AddMenuCategory(const std::vector<ButtonType>& types)
{
    const int built = MainMenuBase::AddMenuCategory(types);
    // A category whose entries were all turned down gets no separator, so no empty section
    // appears.
    if (built > 0)
        AddSeparator();
    VL_AutoLayoutComponentHandler::AddAutoLayoutController(itemsParent)->EnableLayoutControllersUntilEndOfFrame();
    return built;
}

MainMenuItem* MainMenuLateral_Default::CreateMenuItem(const MainMenuItemConfig& config, std::function<void()> onClick,
                                                      MainMenuItem::CheckDisplayNotificationStamp notificationCheck)
{
    auto* item = Instantiate<MainMenuItem>(itemTemplate.get(), itemsParent);
    // The actions run in this order, so the menu is told to hide before the entry's own action
    // opens anything.
    item->Setup(config, std::move(notificationCheck), {[this] { Hide(); }, std::move(onClick)});
    return item;
}

// While the panel moves, the blocker lies over it, so that no entry is hit by accident.
void MainMenuLateral_Default::OnBeforeShow()
{
    constexpr double tintAlpha = 0.8;
    blocker->SetActive(true);
    blocker->SetAsLastSibling();
    // Starting from 0 gives the same fade-in even if an earlier fade-out was cut short.
    tint->SetColorAlpha(0);
    tint->SetActive(true);
    FadeTint(tintAlpha, showAnimationDuration).Ease(Ease::OutQuint);
    scrollView->SetOffset(0);
    // Called directly so that the shadows match the start position whether or not SetOffset raises
    // a change.
    OnScrollValueChanged(scrollView->NormalizedPosition());
}

void MainMenuLateral_Default::OnShown()
{
    MainMenuBase::OnShown();
    // At the back the blocker no longer covers the entries, yet it stays active to catch clicks
    // elsewhere.
    blocker->SetSiblingIndex(0);
}

void MainMenuLateral_Default::OnBeforeHide()
{
    MainMenuBase::OnBeforeHide();
    blocker->SetAsLastSibling();
    FadeTint(0, hideAnimationDuration);
}

void MainMenuLateral_Default::OnHidden()
{
    // Switched off only here, since the tint must stay active while its fade-out runs.
    tint->SetActive(false);
    blocker->SetActive(false);
    blocker->SetSiblingIndex(0);
}

Tween MainMenuLateral_Default::FadeTint(double alpha, double seconds)
{
    // When a hide follows a show quickly, the earlier fade would otherwise compete with the new
    // one for the same alpha.
    Tween::CancelAll(tint);
    return TweenExtension::TweenAlpha(tint, alpha, seconds);
}

void MainMenuLateral_Default::OnBlockerClicked()
{
    if (!IsShowing())
        Hide();
}

void MainMenuLateral_Default::OnScrollValueChanged(QPointF position)
{
    // The vertical position is 1 at the top and 0 at the bottom. With overflowing content, 0.4
    // shows both shadows, 1 only the bottom one and 0 only the top one.
    shadowTop->SetActive(position.y() < 1);
    shadowBottom->SetActive(position.y() > 0 && scrollView->ContentOverflows());
}

} // namespace Vorlane::UI

#include "moc_MainMenuLateral_Default.cpp"
