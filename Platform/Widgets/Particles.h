#pragma once

#include "Platform/Engine/Node.h"
#include "Platform/Engine/Tween.h"
#include "Platform/Widgets/Sprite.h"

#include <QVariantList>

namespace Platform {

/// A burst of confetti or of small sprites, thrown from the node's centre. Its pieces exist only while it plays.
class Particles : public Node {
    Q_OBJECT

public:
    TEMPLATE_VALUE(int, count, 48)
    /// The seconds that each piece lives, and the seconds over which the pieces are born.
    TEMPLATE_VALUE(double, lifetime, 1.8)
    TEMPLATE_VALUE(double, emitDuration, 0.15)
    /// Clockwise degrees from straight up, and the width of the fan around that.
    TEMPLATE_VALUE(double, direction, 0)
    TEMPLATE_VALUE(double, spread, 120)
    /// In units a second. The air brakes the pieces, and gravity pulls them down.
    TEMPLATE_VALUE(double, speed, 900)
    TEMPLATE_VALUE(double, gravity, 520)
    TEMPLATE_VALUE(double, pieceSize, 11)
    /// Throws the pieces from anywhere in the node rather than from its centre.
    TEMPLATE_VALUE(bool, scattered, false)
    TEMPLATE_VALUE(bool, loop, false)
    /// Each piece takes one of these; with none, one of the theme's.
    TEMPLATE_VALUE(QVariantList, colors)
    /// A shipped picture for every piece.
    TEMPLATE_VALUE(QString, source)

    explicit Particles(QQuickItem* parent = nullptr);

    /// Pieces show these sprites: the first, or with `randomStartFrame` any.
    std::vector<Sprite> sprites;
    bool randomStartFrame = false;

    /// Starts over when it is playing already.
    void Play();
    void Stop();
    bool IsPlaying() const { return playing.IsRunning(); }

private:
    struct Piece {
        std::unique_ptr<QQuickItem> item;
        QPointF origin;
        QPointF velocity;
        double birth = 0;
        double spin = 0;
    };

    Piece CreatePiece();
    std::unique_ptr<QQuickItem> CreateLook();
    void Advance(double seconds);

    std::vector<Piece> pieces;
    Tween playing;
};

} // namespace Platform
