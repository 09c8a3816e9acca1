#pragma once

#include "Platform/Data/Record.h"
#include "Runtime/Namespaces.h"

#include <QStringList>

#include <vector>

namespace Vorlane {

struct NotificationInterval {
    /// Days after the previous interval.
    int daysAfter = 0;
    /// The ids of the categories to draw from, separated by commas.
    QString categories;

    QStringList categoriesArray() const { return categories.split(','); }

    RECORD_FIELDS(daysAfter, categories)
};

/// When the players of one segment are notified. The last interval repeats.
struct NotificationSchedule {
    std::vector<NotificationInterval> intervals;

    RECORD_FIELDS(intervals)
};

} // namespace Vorlane
