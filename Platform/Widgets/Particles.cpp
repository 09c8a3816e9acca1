/*
 * Throws a burst of small items and moves them without keeping any motion state between frames.
 * `Play` creates every piece at once, invisible and with its own birth time, and a single tween
 * then serves as the clock. On each tick `Advance` works out position, rotation and opacity from a
 * piece's age alone, so a skipped frame does not alter its path.
 */
#include "Platform/Widgets/Particles.h"

#include "Platform/Engine/Random.h"
#include "Platform/Engine/TemplateType.h"
#include "Platform/Widgets/Panel.h"
#include "Platform/Widgets/Picture.h"
#include "Platform/Widgets/Theme.h"

#include <QtMath>

namespace Platform {

namespace {

/// The share of its speed that a piece loses each second is 1 - e^-drag.
constexpr double drag = 2.6;
// Degrees a second, in either direction.
constexpr double fastestSpin = 540;
/// The last share of its life, in which a piece fades.
constexpr double fadingShare = 0.3;

template <class Range>
auto AnyOf(const Range& choices)
{
    // `choices` must not be empty; callers test their lists first.
    return choices[Random::Range(0, static_cast<int>(choices.size()))];
}

} // namespace

Particles::Particles(QQuickItem* parent) : Node(parent) {}

void Particles::Play()
{
    Stop();
    std::generate_n(std::back_inserter(pieces), count, [this] { return CreatePiece(); });
    // The last piece may be born as late as `emitDuration` and still needs its full life: 0.15 +
    // 1.8 = 1.95 seconds by default.
    const double duration = emitDuration + lifetime;
    // A looping burst that completes while hidden drops its pieces and does not restart itself; it
    // takes another `Play`.
    playing = Tween::Value(this, 0, duration, duration)
                  .OnUpdate([this](double seconds) { Advance(seconds); })
                  .OnComplete([this] { loop&& isVisible() ? Play() : pieces.clear(); });
}

void Particles::Stop()
{
    playing.Cancel();
    pieces.clear();
}

std::unique_ptr<QQuickItem> Particles::CreateLook()
{
    static constexpr std::array festiveRoles{"gold", "tertiary", "primary", "secondary", "textOnTable"};
    const double side = pieceSize * Random::Range(0.7, 1.3);

    if (sprites.empty() && source.isEmpty()) {
        auto scrap = std::make_unique<Panel>(this);
        scrap->SetColor(colors.isEmpty() ? Theme::Color(AnyOf(festiveRoles)) : AnyOf(colors).value<QColor>());
        scrap->setSize({side, side * Random::Range(0.45, 0.8)});
        return scrap;
    }
    auto picture = std::make_unique<Picture>(this);
    picture->SetSprite(sprites.empty()    ? Sprite::FromContent(source)
                       : randomStartFrame ? AnyOf(sprites)
                                          : sprites.front());
    picture->SetColor(colors.isEmpty() ? QColor(Qt::white) : AnyOf(colors).value<QColor>());
    picture->setSize({side, side});
    return picture;
}

Particles::Piece Particles::CreatePiece()
{
    // 0 points up and y grows downwards, hence the negated cosine below: 90 gives (1, 0), to the
    // right.
    const double angle = qDegreesToRadians(direction + Random::Range(-spread / 2, spread / 2));
    Piece piece{
        .item = CreateLook(),
        .origin =
            scattered ? QPointF(Random::Range(0.0, width()), Random::Range(0.0, height())) : boundingRect().center(),
        .velocity = QPointF(std::sin(angle), -std::cos(angle)) * speed * Random::Range(0.35, 1.0),
        .birth = Random::Range(0.0, emitDuration),
        .spin = Random::Range(-fastestSpin, fastestSpin),
    };
    // `Advance` skips unborn pieces, so they have to start out unseen.
    piece.item->setOpacity(0);
    return piece;
}

void Particles::Advance(double seconds)
{
    // The velocity at which drag cancels gravity: 520 / 2.6 = 200 units a second downwards by
    // default.
    const QPointF terminalVelocity(0, gravity / drag);
    for (const Piece& piece : pieces) {
        const double age = seconds - piece.birth;
        if (age < 0)
            continue;
        // The integral of a velocity that decays exponentially from the launch velocity to the
        // terminal one; it is zero at age 0.
        const QPointF flown =
            terminalVelocity * age + (piece.velocity - terminalVelocity) * (1 - std::exp(-drag * age)) / drag;
        piece.item->setPosition(piece.origin + flown - piece.item->boundingRect().center());
        piece.item->setRotation(piece.spin * age);
        // Opaque for the first 70% of its life, then fading evenly: at 85% it is 0.15 / 0.3 = 0.5.
        // The clamp keeps pieces past their lifetime at 0.
        piece.item->setOpacity(std::clamp((1 - age / lifetime) / fadingShare, 0.0, 1.0));
    }
}

TEMPLATE_TYPE(Particles);

} // namespace Platform

#include "moc_Particles.cpp"
