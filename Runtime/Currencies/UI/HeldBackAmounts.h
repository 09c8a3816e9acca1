#pragma once

#include "Platform/Engine/Event.h"
#include "Runtime/Currencies/VirtualCurrencyType.h"

#include <memory>
#include <utility>
#include <vector>

namespace Vorlane::Currencies::UI {

/// Amounts that were paid ahead of the animation that presents them, such as what a finished game earned. Every
/// counter leaves them out of its balance until the animation has shown them or the holder is gone, so that the
/// counters still go from the old balance to the new one, and never count a payment twice.
class HeldBackAmounts {
public:
    using Amounts = std::vector<std::pair<VirtualCurrencyType, int>>;

    explicit HeldBackAmounts(Amounts amounts);
    ~HeldBackAmounts() { Release(); }
    HeldBackAmounts(const HeldBackAmounts&) = delete;
    HeldBackAmounts& operator=(const HeldBackAmounts&) = delete;

    /// The counters take the amounts in again; once is enough.
    void Release();

    /// What the counters leave out of the currency's balance.
    [[nodiscard]] static int Of(VirtualCurrencyType type);
    /// Something was held back or taken in again.
    static inline Event<> Changed;

private:
    Amounts amounts;
    /// The run's totals, which a holder that outlives its run leaves alone.
    std::weak_ptr<std::vector<int>> totals;
};

} // namespace Vorlane::Currencies::UI
