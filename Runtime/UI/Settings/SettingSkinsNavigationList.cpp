/*
 * Applies a bundle's variant as soon as it is selected and shows its title and picture. `Setup`
 * has to come before `Init`, since selecting the default item already runs `OnListItemChanged`,
 * which needs the bundle's name.
 */
#include "Runtime/UI/Settings/SettingSkinsNavigationList.h"

#include "Platform/Data/Format.h"
#include "Platform/Engine/TemplateType.h"
#include "Runtime/AssetBundles/AssetBundleController.h"
#include "Runtime/VorlaneAdapter.h"

namespace Vorlane::UI {

TEMPLATE_TYPE(SettingSkinsNavigationList);

void SettingSkinsNavigationList::Setup(const QString& bundleName, QStringList variants, QString currentItem)
{
    skinName = bundleName;
    SetupList(std::move(variants), std::move(currentItem));
}

void SettingSkinsNavigationList::OnListItemChanged(int index)
{
    txtTitle->Set("VL_Customization_Skin_Title_" + skinName);
    // Bundle "cards", variant "blue" and resolution "hd" give "cards_blue_hd". The name has to be
    // set before the load starts.
    img->filename = Format("{0}_{1}_{2}", skinName, list[index], VorlaneAdapter::screenResolutionVariant());
    img->TryToLoadSprite();
    AssetBundleController::ReloadAssetBundleVariant(skinName, list[index], false);
}

} // namespace Vorlane::UI

#include "moc_SettingSkinsNavigationList.cpp"
