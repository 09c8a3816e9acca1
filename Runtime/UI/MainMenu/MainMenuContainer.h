#pragma once

#include "Runtime/UI/LastingCanvas.h"

namespace Vorlane::UI {

/// Holds the side menu.
class MainMenuContainer : public LastingCanvas<MainMenuContainer> {
    Q_OBJECT

protected:
    QString ContentTemplate() const override;
};

} // namespace Vorlane::UI
