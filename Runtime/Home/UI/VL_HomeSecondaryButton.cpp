#include "Runtime/Home/UI/VL_HomeSecondaryButton.h"

#include "Platform/Engine/TemplateType.h"

namespace Vorlane::Home::UI {

TEMPLATE_TYPE(VL_HomeSecondaryButton);

void VL_HomeSecondaryButton::Init(VL_Home_SecondaryButton_Type buttonLinkType,
                                  const VL_HomeSecondaryButtonConfig& config, const QString& textKey,
                                  std::function<void(VL_Home_SecondaryButton_Type)> onClick)
{
    VL_AHomeButton::Init(config.Appearance, textKey, std::bind_front(std::move(onClick), buttonLinkType));
    node()->setObjectName("home-" + ToString(buttonLinkType));
    Tint(icon, config.Appearance.Color);
    Tint(titleTxt, config.Appearance.BorderColor);
    if (buttonLinkType == VL_Home_SecondaryButton_Type::Customization)
        AddGemBadge();
}

void VL_HomeSecondaryButton::AddGemBadge()
{
    constexpr QSizeF size(24, 24);
    constexpr QPointF offset(16, 16);
    auto* badge = new ImageAB(icon->parentItem());
    badge->setObjectName("GemIcon");
    badge->Set("currencies", "GemIcon");
    badge->setSize(size);
    badge->setPosition(icon->parentItem()->boundingRect().center() - badge->boundingRect().center());
    badge->SetAnchoredPosition(offset);
}

} // namespace Vorlane::Home::UI

#include "moc_VL_HomeSecondaryButton.cpp"
