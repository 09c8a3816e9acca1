#pragma once

#include "Runtime/UI/LastingCanvas.h"

namespace Vorlane::UI {

/// Holds the top bar.
class TopBarContainer : public LastingCanvas<TopBarContainer> {
    Q_OBJECT

protected:
    QString ContentTemplate() const override;
};

} // namespace Vorlane::UI
