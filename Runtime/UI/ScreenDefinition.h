#pragma once

#include "Runtime/Statistics/ScreenType.h"

#include <QString>

namespace Vorlane::UI {

/// The name under which a window is reported as a screen view.
struct ScreenDefinition {
    Vorlane::ScreenType ScreenType = Vorlane::ScreenType::OTHER;
    QString CustomScreenType;

    QString StringTypeStr() const
    {
        return ScreenType == Vorlane::ScreenType::OTHER ? CustomScreenType : ToString(ScreenType);
    }
};

} // namespace Vorlane::UI
