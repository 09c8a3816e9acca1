#pragma once

#include "Runtime/Ads/UI/LocalBanner.h"

namespace Vorlane::Ads {

/// The layer of the local banner, which starts hidden.
class AdsCanvas : public Behaviour {
    Q_OBJECT

public:
    TEMPLATE_REF(Vorlane::Ads::LocalBanner, banner)

protected:
    void OnCreated() override;
};

} // namespace Vorlane::Ads
