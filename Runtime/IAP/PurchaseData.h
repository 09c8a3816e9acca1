#pragma once

#include "Platform/Data/EnumNames.h"
#include "Runtime/Files/SaveableUserProperty.h"

#include <QStringList>

#include <map>

namespace Vorlane::IAP {

/// COMPLETED is paid for but not yet paid out. The numbers are stored.
NAMED_ENUM(PurchaseStatus, IDLE = 0, PENDING = 1, COMPLETED = 3, FAILED = 4, PAYOUT_GRANTED = 5);

/// The file "PurchaseData": the paid purchases in progress, by product, and the transactions paid out lately. Saved
/// together with what a payout changes, so that a store that delivers a transaction again is recognised.
class PurchaseData : public SaveableUserProperty<PurchaseData> {
public:
    /// Far more than a store ever has open: it delivers again only what it has not heard confirmed.
    static constexpr qsizetype deliveredKept = 100;

    bool IsSynced() const override { return false; }

    /// The transaction that the purchase in progress of the product was paid with, to be paid out.
    void BeginPayout(const QString& productId, const QString& transactionId)
    {
        TransactionsInProgress[productId] = transactionId;
    }
    /// The product's transaction in progress, if any, counts as paid out from now on.
    void EndPayout(const QString& productId)
    {
        const auto transaction = TransactionsInProgress.find(productId);
        if (transaction == TransactionsInProgress.end())
            return;
        DeliveredTransactions.append(transaction->second);
        TransactionsInProgress.erase(transaction);
        if (DeliveredTransactions.size() > deliveredKept)
            DeliveredTransactions.remove(0, DeliveredTransactions.size() - deliveredKept);
    }
    [[nodiscard]] bool WasPaidOut(const QString& transactionId) const
    {
        return DeliveredTransactions.contains(transactionId);
    }

    std::map<QString, PurchaseStatus> PurchasesStatus;
    /// By product.
    std::map<QString, QString> TransactionsInProgress;
    /// Oldest first.
    QStringList DeliveredTransactions;

    RECORD_FIELDS(PurchasesStatus, TransactionsInProgress, DeliveredTransactions, objectFile)
};

} // namespace Vorlane::IAP
