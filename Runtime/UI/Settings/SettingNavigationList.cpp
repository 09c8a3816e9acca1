/*
 * Moves an index through a list, keeps it within bounds and leaves it to the subclass to apply
 * each new item. `SetupList` has to come before `Init`, which reads the list and selects the
 * default item.
 */
#include "Runtime/UI/Settings/SettingNavigationList.h"

namespace Vorlane::UI {

void SettingNavigationList::OnCreated()
{
    btnPrevious->Clicked.Subscribe(this, &SettingNavigationList::OnPrevClicked);
    btnNext->Clicked.Subscribe(this, &SettingNavigationList::OnNextClicked);
}

void SettingNavigationList::SetupList(QStringList aList, QString currentItem)
{
    list = std::move(aList);
    defaultItem = std::move(currentItem);
}

void SettingNavigationList::Init()
{
    node()->SetActive(list.size() > 1);
    // A repeated `Init` keeps the item already chosen. A default that is not in the list gives -1,
    // which `SetItemIndex` ignores.
    if (list.size() > 1 && chosen == -1)
        SetItemIndex(static_cast<int>(list.indexOf(defaultItem)));
}

void SettingNavigationList::SetItemIndex(int index)
{
    if (index < 0 || index >= list.size() || index == chosen)
        return;
    chosen = index;
    OnListItemChanged(index);
    btnPrevious->SetInteractable(index > 0);
    btnNext->SetInteractable(index < list.size() - 1);
}

} // namespace Vorlane::UI

#include "moc_SettingNavigationList.cpp"
