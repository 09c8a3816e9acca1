/*
 * Keeps the label together with the colour and side it was set up with, so that its highlight can
 * be worked out again whenever the turn changes.
 */
#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Runtime/Localization/LocalizationKeyGroup.h"
#include "Runtime/YatzyGame/UI/BoardTypes.h"

namespace Yatzy::UI {

/// The name over one column of tiles.
class YTZ_ScoreTileTitle : public Behaviour {
    Q_OBJECT

public:
    void Setup(const QColor& color, bool ofMainPlayer, const LocalizationKeyGroup& title);
    void UpdateHighlight(bool mainPlayerActive);

private:
    TEMPLATE_REF(LocalizedText, txtTitle)

    QColor fontColor;
    bool associatedToMainPlayer = false;
};

} // namespace Yatzy::UI
