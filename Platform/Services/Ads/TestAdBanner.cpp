#include "Platform/Services/Ads/TestAdBanner.h"

#include "Platform/Engine/TemplateType.h"

namespace Platform {

TEMPLATE_TYPE(TestAdBanner);

TestAdBanner* TestAdBanner::Open(bool adaptive, const QColor& background)
{
    auto* banner =
        Instantiate<TestAdBanner>("TestAdBannerView", nullptr, {{"adaptive", adaptive}, {"background", background}});
    banner->node()->KeepAcrossScenes();
    return banner;
}

void TestAdBanner::OnCreated()
{
    btnTestBanner->Clicked.Subscribe(this, [this] { Clicked.Raise(); });
}

} // namespace Platform

#include "moc_TestAdBanner.cpp"
