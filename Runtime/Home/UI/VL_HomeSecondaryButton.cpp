/*
 * Sets up a small button that reports its own type when clicked, and adds a gem badge to the
 * customization button. The badge is outlined by four tinted copies of its picture, which follow
 * its sprite.
 */
#include "Runtime/Home/UI/VL_HomeSecondaryButton.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Widgets/Theme.h"

namespace Vorlane::Home::UI {

TEMPLATE_TYPE(VL_HomeSecondaryButton);

void VL_HomeSecondaryButton::Init(VL_Home_SecondaryButton_Type buttonLinkType,
                                  const VL_HomeSecondaryButtonConfig& config, const QString& textKey,
                                  std::function<void(VL_Home_SecondaryButton_Type)> OnClick)
{
    // The click only reads onClick and buttonPromoType when it happens, so both can be set after
    // this call.
    VL_AHomeButton::Init(config.Appearance, textKey, [this] { OnButtonClicked(); });
    onClick = std::move(OnClick);
    buttonPromoType = buttonLinkType;
    node()->setObjectName("home-" + ToString(buttonLinkType));
    // The base has already given these two colours to the background and the border.
    Tint(icon, config.Appearance.Color);
    Tint(titleTxt, config.Appearance.BorderColor);
    if (buttonLinkType == VL_Home_SecondaryButton_Type::Customization)
        AddGemBadge();
}

void VL_HomeSecondaryButton::OnButtonClicked() const
{
    if (onClick && buttonPromoType)
        onClick(*buttonPromoType);
}

void VL_HomeSecondaryButton::AddGemBadge()
{
    constexpr QSizeF size(24, 24);
    constexpr QPointF offset(16, 16);
    auto* badge = new ImageAB(icon->parentItem());
    badge->setObjectName("GemIcon");
    // The size has to be set before AddOutline, which copies it once into each edge.
    badge->setSize(size);
    // Comes before the sprite is set, so that the edges are already connected when spriteChanged
    // is raised.
    AddOutline(badge);
    badge->Set("currencies", "GemIcon");
    badge->setPosition(icon->parentItem()->boundingRect().center() - badge->boundingRect().center());
    badge->SetAnchoredPosition(offset);
}

void VL_HomeSecondaryButton::AddOutline(Platform::Picture* picture)
{
    // The picture's silhouette in the shadow colour, a point out on each side, lifts the badge off the icon below.
    constexpr double width = 1;
    const QColor colour = Platform::Theme::Color("shadow");
    for (const QPointF shift : {QPointF(width, width), {-width, width}, {width, -width}, {-width, -width}}) {
        auto* edge = new Platform::Picture(picture);
        edge->setObjectName("outline");
        // A negative z draws a child beneath its parent, so the edges show only where they stick
        // out.
        edge->setZ(-1);
        edge->setSize(picture->size());
        edge->setPosition(shift);
        edge->SetColor(colour);
        QObject::connect(picture, &Platform::Picture::spriteChanged, edge,
                         [picture, edge] { edge->SetSprite(picture->ShownSprite()); });
    }
}

} // namespace Vorlane::Home::UI

#include "moc_VL_HomeSecondaryButton.cpp"
