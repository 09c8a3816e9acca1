/*
 * Opens the banner's view from its template, passes its button's taps on as Clicked, and writes
 * the captions at creation and again whenever they change.
 */
#include "Platform/Services/Ads/TestAdBanner.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Services/Ads/TestAdCaptions.h"

namespace Platform {

TEMPLATE_TYPE(TestAdBanner);

TestAdBanner* TestAdBanner::Open(bool adaptive, const QColor& background)
{
    auto* banner =
        Instantiate<TestAdBanner>("TestAdBannerView", nullptr, {{"adaptive", adaptive}, {"background", background}});
    // A change of scene must not remove a view that the mediation still counts as shown.
    banner->node()->KeepAcrossScenes();
    return banner;
}

void TestAdBanner::OnCreated()
{
    btnTestBanner->Clicked.Subscribe(this, [this] { Clicked.Raise(); });
    TestAdCaptions::Changed.Subscribe(this, &TestAdBanner::Relabel);
    // Changed is raised only by a later Set, so the first captions need this call.
    Relabel();
}

void TestAdBanner::Relabel()
{
    const TestAdCaptions& captions = TestAdCaptions::Current();
    txtBadge->SetText(captions.badge);
    txtNote->SetText(captions.bannerNote);
    btnTestBanner->SetAccessibleName(captions.badge);
}

} // namespace Platform

#include "moc_TestAdBanner.cpp"
