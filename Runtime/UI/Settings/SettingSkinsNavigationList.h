#pragma once

#include "Runtime/Localization/LocalizedText.h"
#include "Runtime/UI/Components/ImageFromWeb.h"
#include "Runtime/UI/Settings/SettingNavigationList.h"

namespace Vorlane::UI {

/// Steps through the variants of a bundle, each of which takes effect at once.
class SettingSkinsNavigationList : public SettingNavigationList {
    Q_OBJECT

public:
    TEMPLATE_REF(Vorlane::LocalizedText, txtTitle)
    TEMPLATE_REF(Vorlane::UI::ImageFromWeb, img)

    void Setup(const QString& bundleName, QStringList variants, QString currentItem);
    /// There is nothing left to save.
    Task<bool> Save() override { return Completed(true); }

protected:
    void OnListItemChanged(int index) override;

private:
    QString skinName;
};

} // namespace Vorlane::UI
