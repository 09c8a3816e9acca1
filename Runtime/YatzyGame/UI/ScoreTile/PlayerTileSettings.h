#pragma once

#include "Platform/Engine/TemplateFields.h"
#include "Runtime/Namespaces.h"

#include <QColor>

namespace Yatzy::UI {

enum class TileState {
    /// Open, and its player is on turn.
    Init,
    Selected,
    Submited,
    /// Open, while another player is on turn.
    initInactive,
};

/// A colour for each state of a tile.
class ColorState : public QObject {
    Q_OBJECT

public:
    QColor GetColor(TileState state) const;

private:
    TEMPLATE_VALUE(QColor, init, Qt::white)
    TEMPLATE_VALUE(QColor, initInactive, Qt::white)
    TEMPLATE_VALUE(QColor, selected, Qt::white)
    TEMPLATE_VALUE(QColor, submited, Qt::white)
};

/// The colours of the tiles of one kind of player.
class PlayerTileSettings : public QObject {
    Q_OBJECT

public:
    TEMPLATE_REF(ColorState, tileColorStates)
    TEMPLATE_REF(ColorState, txtPointsColorStates)
};

} // namespace Yatzy::UI
