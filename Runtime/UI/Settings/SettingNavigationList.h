#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Widgets/Button.h"
#include "Runtime/UI/Settings/IGeneralSetting.h"

namespace Vorlane::UI {

/// Steps through a list with a previous and a next button. It hides itself unless there is a choice.
class SettingNavigationList : public Behaviour, public IGeneralSetting {
    Q_OBJECT

public:
    TEMPLATE_REF(Platform::Button, btnPrevious)
    TEMPLATE_REF(Platform::Button, btnNext)

    void SetupList(QStringList aList, QString currentItem);
    void Init() override;

    /// -1 until an item is chosen.
    int itemIndex() const { return chosen; }
    /// An index outside the list is ignored.
    void SetItemIndex(int index);
    void OnPrevClicked() { SetItemIndex(chosen - 1); }
    void OnNextClicked() { SetItemIndex(chosen + 1); }

protected:
    virtual void OnListItemChanged(int index) = 0;

    void OnCreated() override;

    QStringList list;

private:
    QString defaultItem;
    int chosen = -1;
};

} // namespace Vorlane::UI
