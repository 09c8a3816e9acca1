#pragma once

#include "Platform/Data/EnumNames.h"
#include "Runtime/Files/SaveableUserProperty.h"

#include <map>

namespace Vorlane::IAP {

/// COMPLETED is paid for but not yet paid out. The numbers are stored.
NAMED_ENUM(PurchaseStatus, IDLE = 0, PENDING = 1, COMPLETED = 3, FAILED = 4, PAYOUT_GRANTED = 5);

/// The file "PurchaseData": the paid purchases in progress, by product. Empty between purchases.
class PurchaseData : public SaveableUserProperty<PurchaseData> {
public:
    bool IsSynced() const override { return false; }

    std::map<QString, PurchaseStatus> PurchasesStatus;

    RECORD_FIELDS(PurchasesStatus, objectFile)
};

} // namespace Vorlane::IAP
