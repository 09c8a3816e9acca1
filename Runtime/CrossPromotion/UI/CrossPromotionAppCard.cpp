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
    btn->setObjectName("app-" + app.ShortAppName());
    appName = app.AppName;
    appClicked = std::move(onAppClicked);
    btn->Clicked.Subscribe(this, [this] { OnAppClickedAction(); });
}

void CrossPromotionAppCard::OnAppClickedAction() const
{
    if (appClicked)
        appClicked(appName);
}

} // namespace Vorlane::CrossPromotion

#include "moc_CrossPromotionAppCard.cpp"
