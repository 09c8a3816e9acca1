#pragma once

#include "Runtime/Bridges/Iubenda/Models/IubendaModels.h"

#include <span>

namespace Vorlane {

/// A legal notice as it stood when the player accepted it.
struct LegalNoticeConsent {
    QString identifier;
    QString version;
    QString timestamp;

    TimeSpan GetAge() const { return IubendaUtils::GetTimestampAge(timestamp); }
    RECORD_FIELDS(identifier, version, timestamp)
};

/// The player's answer, as it is saved.
struct LocalConsent {
    /// The consent service has not confirmed the last answer yet.
    bool shouldUpdateRemote = false;
    /// None while the player has never answered.
    std::optional<bool> general;
    std::optional<std::vector<LegalNoticeConsent>> legalNotices;
    std::optional<DateTime> date;

    void ApplyConsent(std::span<const Iubenda::LegalNotice> notices)
    {
        general = true;
        legalNotices.emplace();
        for (const auto& notice : notices)
            legalNotices->push_back({notice.identifier, notice.version, notice.timestamp});
        date = DateTime::Now();
    }

    void ApplyWithdrawConsent()
    {
        general = false;
        if (legalNotices)
            legalNotices->clear();
        date = DateTime::Now();
    }

    RECORD_FIELDS(shouldUpdateRemote, general, legalNotices, date)
};

} // namespace Vorlane
