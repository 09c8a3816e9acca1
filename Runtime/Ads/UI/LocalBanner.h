#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Runtime/Namespaces.h"

namespace Vorlane::Ads {

/// The strip behind the bottom banner, and what stands on it in place of a real one.
class LocalBanner : public Behaviour {
    Q_OBJECT

public:
    /// Shows a house banner where those are the configured fallback, else the placeholder picture.
    void Show();
    /// Also removes a house banner, whoever put it up.
    void Hide();
    void SetBannerBackgroundVisible(bool visible);
    void FixFooterDimensions();

    TEMPLATE_REF(Platform::Node, localImage)
    TEMPLATE_REF(Platform::Node, footer)

protected:
    void OnStart() override { FixFooterDimensions(); }
};

} // namespace Vorlane::Ads
