#pragma once

#include "Runtime/Namespaces.h"

#include <functional>

// What the board's headers refer to without needing more than a name.

class QQmlComponent;

namespace Platform {
class Button;
class Graphic;
class Label;
class LayoutGroup;
class Panel;
class Particles;
class Picture;
} // namespace Platform

namespace Vorlane {
class ImageAB;
class LocalizedText;
} // namespace Vorlane

namespace Yatzy {

class YatzyGameData;
class YatzyPlayer;
class YatzyWinCategory;

/// Told of the tile that a player, or the robot, has chosen.
using OnCombinationClickedDelegate = std::function<void(const YatzyPlayer& associatedPlayer, int categoryIndex)>;

} // namespace Yatzy
