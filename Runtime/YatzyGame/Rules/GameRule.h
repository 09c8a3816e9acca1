#pragma once

#include "Runtime/YatzyGame/Criteria/ICriteria.h"

#include <QString>

#include <memory>
#include <vector>

namespace Yatzy::Rules {

/// One way of meeting a category's rule.
struct GameRule {
    using CriteriaList = std::vector<std::shared_ptr<const Criteria::ICriteria>>;

    QString ruleWinName;
    CriteriaList criteriaToBeMet;
    CriteriaList criteriaNotToMeet;
    /// The position among its rule's conditions.
    int index = 0;

    /// The condition that all the given criteria hold.
    [[nodiscard]] static GameRule AllOf(QString name, std::derived_from<Criteria::ICriteria> auto... criteria)
    {
        return {std::move(name), {std::make_shared<decltype(criteria)>(std::move(criteria))...}, {}};
    }

    [[nodiscard]] const QString& Description() const { return ruleWinName; }
    [[nodiscard]] bool CheckSingleHand(const YatzyPlayerHand& hand) const;
    /// The dice of each criterion in turn; none when the condition does not hold.
    [[nodiscard]] DiceIndexes GetMatchingIndexes(const YatzyPlayerHand& hand) const;
};

} // namespace Yatzy::Rules
