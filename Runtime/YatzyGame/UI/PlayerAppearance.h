#pragma once

#include <QColor>
#include <QString>

namespace Yatzy::UI {

/// The main player has one colour; every opponent has the other.
QColor PlayerColor(bool isMainPlayer);

/// A stand-in when the match began without an opponent's profile.
QString OnlineOpponentName();

} // namespace Yatzy::UI
