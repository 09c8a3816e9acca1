/*
 * Fills one card from an app's configuration and passes a tap on its button to the action given by
 * the owner.
 */
#include "Runtime/CrossPromotion/UI/CrossPromotionAppCard.h"

#include "Platform/Engine/TemplateType.h"

namespace Vorlane::CrossPromotion {

TEMPLATE_TYPE(CrossPromotionAppCard);

void CrossPromotionAppCard::Init(const CrossPromotionMoreGameAppConfig& app,
                                 std::function<void(const QString&)> onAppClicked)
{
    txtAppName->SetText(app.ShortAppName());
    txtAppPromo->Set(app.LocalizedText());
    img->Set(app.Thumbnail.CacheFileName(), app.Thumbnail.URL);
    // The short name drops "KTR " and all spaces: "KTR Word Quest" gives "app-WordQuest".
    btn->setObjectName("app-" + app.ShortAppName());
    // The full name is kept for the click, because the app definitions are looked up by it and not
    // by the short one.
    appName = app.AppName;
    OnAppClicked = std::move(onAppClicked);
    btn->Clicked.Subscribe(this, [this] { OnAppClickedAction(); });
}

void CrossPromotionAppCard::OnAppClickedAction() const
{
    if (OnAppClicked)
        OnAppClicked(appName);
}

} // namespace Vorlane::CrossPromotion

#include "moc_CrossPromotionAppCard.cpp"
