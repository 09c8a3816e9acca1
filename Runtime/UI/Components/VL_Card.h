#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Widgets/Button.h"
#include "Runtime/AssetBundles/UI/ImageAB.h"
#include "Runtime/Localization/LocalizedText.h"
#include "Runtime/Misc/VL_CardItem.h"

namespace Vorlane::UI {

/// A picture, a title and a text that expands from an introduction to the whole. Its height follows its content.
class VL_Card : public Behaviour {
    Q_OBJECT

public:
    TEMPLATE_REF(Vorlane::LocalizedText, title)
    TEMPLATE_REF(Vorlane::LocalizedText, text)
    TEMPLATE_REF(Vorlane::ImageAB, img)
    /// These two are optional.
    TEMPLATE_REF(Platform::Button, btnExpand)
    TEMPLATE_REF(QQuickItem, btnExpandArrow)

    std::function<void()> OnBeforeExpandToggledAction;
    std::function<void()> OnAfterExpandToggledAction;

    void Init(const VL_CardItem& cardRule);
    /// Shows the text of the present state.
    void UpdateView2() { text->Set(expanded ? textFullKey : textIntroKey); }

protected:
    void OnCreated() override;

private:
    void OnExpandClicked();

    QString textIntroKey;
    QString textFullKey;
    bool expanded = false;
};

} // namespace Vorlane::UI
