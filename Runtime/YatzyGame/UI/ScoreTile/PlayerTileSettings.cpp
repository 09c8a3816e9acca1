/*
 * Maps the state of a tile to a colour that its template can set.
 */
#include "Runtime/YatzyGame/UI/ScoreTile/PlayerTileSettings.h"

#include "Platform/Engine/TemplateType.h"

namespace Yatzy::UI {

QColor ColorState::GetColor(TileState state) const
{
    switch (state) {
    case TileState::Selected: return selected;
    case TileState::Submited: return submited;
    case TileState::initInactive: return initInactive;
    // Init shares the final return, so the function has a result for values outside the enum as
    // well. Without a default label, compilers can warn about a state that is not handled.
    case TileState::Init: break;
    }
    return init;
}

TEMPLATE_TYPE(ColorState);

TEMPLATE_TYPE(PlayerTileSettings);

} // namespace Yatzy::UI

#include "moc_PlayerTileSettings.cpp"
