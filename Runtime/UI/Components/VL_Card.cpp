/*
 * Switches a card between its introduction and its full text, and sizes it to fit. `UpdateView` is
 * a coroutine that runs at the start and after each click: it turns the layout on, sets the text,
 * waits a frame and measures. `Init` supplies the texts, and has to come before the first
 * measurement because the heights are kept.
 */
#include "Runtime/UI/Components/VL_Card.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Engine/Waits.h"
#include "Platform/Widgets/LayoutController.h"
#include "Platform/Widgets/LayoutElement.h"
#include "Runtime/Misc/UI/VL_AutoLayoutComponentHandler.h"

namespace Vorlane::UI {

TEMPLATE_TYPE(VL_Card);

void VL_Card::OnCreated()
{
    if (btnExpand)
        btnExpand->Clicked.Subscribe(this, &VL_Card::OnExpandClicked);
}

void VL_Card::OnStart()
{
    viewUpdate = UpdateView();
}

void VL_Card::Init(const VL_CardItem& cardRule)
{
    title->Set(cardRule.titleKey);
    if (cardRule.imgAddress.objectName.isEmpty()) {
        // The title, the text and the button stand in a layout, which moves them up into the picture's room.
        img->SetActive(false);
        // A height that is still 0 gets measured later, when the picture is already gone.
        if (initHeight > 0) {
            // An `initHeight` of 300 and a picture 120 high leave 180.
            initHeight -= img->height();
            SetSize(initHeight);
        }
    } else {
        img->Set(cardRule.imgAddress);
    }
    textIntroKey = cardRule.textIntroKey;
    textFullKey = cardRule.textFullKey;
    UpdateView2();
}

void VL_Card::OnExpandClicked()
{
    expanded = !expanded;
    viewUpdate = UpdateView();
}

VL_AutoLayoutComponentHandler& VL_Card::TextLayout()
{
    if (!textAutoLayoutController)
        textAutoLayoutController = VL_AutoLayoutComponentHandler::AddAutoLayoutController(text);
    return *textAutoLayoutController;
}

Task<> VL_Card::UpdateView()
{
    // Measuring needs the layout controllers, which the end of an earlier run has turned off.
    TextLayout().EnableLayoutControllers();
    if (OnBeforeExpandToggledAction)
        OnBeforeExpandToggledAction();

    // The introduction is measured first, whatever the state, because both card heights are worked
    // out as a difference from it.
    if (minHeight == 0) {
        text->Set(textIntroKey);
        co_await NextFrame();
        minHeight = TextHeight();
        if (initHeight == 0) {
            RebuildLayouts(rectT);
            initHeight = rectT->implicitHeight();
        }
    }

    if (btnExpandArrow)
        btnExpandArrow->setRotation(expanded ? 180 : 0);
    UpdateView2();
    co_await NextFrame();

    // A reference, so that the height worked out below stays in the field of the present state and
    // is found there next time.
    double& height = expanded ? expandedHeight : closedHeight;
    // With an `initHeight` of 200, an introduction 40 high and a full text 100 high, the expanded
    // card is 200 + 100 - 40 = 260 high.
    if (height == 0)
        height = initHeight + TextHeight() - minHeight;
    SetSize(height);

    TextLayout().DisableLayoutControllersAtEndOfFrame();
    if (OnAfterExpandToggledAction)
        OnAfterExpandToggledAction();
}

double VL_Card::TextHeight() const
{
    // As the text is laid out now, in the width that the card gives it.
    text->Settle();
    return text->implicitHeight();
}

void VL_Card::SetSize(double height)
{
    if (width > 0) {
        rectT->setWidth(width);
        LayoutElement::Of(rectT).SetPreferredWidth(width);
    }
    rectT->setHeight(height);
    LayoutElement::Of(rectT).SetPreferredHeight(height);
}

} // namespace Vorlane::UI

#include "moc_VL_Card.cpp"
