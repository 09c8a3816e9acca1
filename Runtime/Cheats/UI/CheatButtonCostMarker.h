#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Runtime/Namespaces.h"

namespace Vorlane::Cheats {

/// The badge on a power-up's button that shows how the next use will be paid.
class CheatButtonCostMarker : public Behaviour {
    Q_OBJECT

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    TEMPLATE_VALUE(QString, cheatName)
    TEMPLATE_REF(Platform::Node, rewardedVideoCost)
    /// Holds the label that shows the price.
    TEMPLATE_REF(Platform::Node, gemCost)

    void Refresh();
    [[nodiscard]] bool CostsAVideo() const;
};

} // namespace Vorlane::Cheats
