#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Widgets/Label.h"
#include "Runtime/Namespaces.h"

namespace Vorlane {

/// One line of the profile's statistics.
class StatisticEntry : public Behaviour {
    Q_OBJECT

public:
    TEMPLATE_REF(Label, txtName)
    TEMPLATE_REF(Label, txtValue)

    /// A debug statistic goes by its raw name, in grey.
    void Init(const QString& itemName, const QString& value, bool debugStat);
};

} // namespace Vorlane
