/*
 * Moves one border between the closed dropdown and the parent of its open list. Creating the list
 * starts `InitBorder`, which draws the border round dropdown and list a frame later. Destroying
 * the list cancels that and brings the border back to its closed size.
 */
#include "Runtime/UI/Components/VL_DropdownOptimized.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Engine/Waits.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "Runtime/Misc/ColorPalette.h"

namespace Vorlane::UI {

namespace {

constexpr double closedHeight = 40;
constexpr double entryHeight = 36;

} // namespace

TEMPLATE_TYPE(VL_DropdownOptimized);

void VL_DropdownOptimized::componentComplete()
{
    Dropdown::componentComplete();
    border->setSize({width(), closedHeight});
}

Node* VL_DropdownOptimized::CreateDropdownList(Node* parent)
{
    // Comes before the base class creates the list, so that the entries are counted from 0 each
    // time.
    creationIndex = 0;
    Node* list = Dropdown::CreateDropdownList(parent);
    framing = InitBorder(list);
    return list;
}

Button* VL_DropdownOptimized::CreateItem(Node* parent)
{
    Button* item = Dropdown::CreateItem(parent);
    item->setImplicitHeight(entryHeight);
    // The count stands for the entry's index: with a `Value()` of 2, the third entry created gets
    // `variant_100`.
    const auto variant = creationIndex++ == Value() ? VL_ColorVariant::variant_100 : VL_ColorVariant::variant_60;
    item->GetComponentInChildren<Label>()->SetColor(ColorPalette::instance().GetColor({VL_Color::primary, variant}));
    return item;
}

Task<> VL_DropdownOptimized::InitBorder(Node* list)
{
    // The list has its place only after it has been filled.
    co_await NextFrame();
    QQuickItem* overlay = list->parentItem();
    // Both rectangles are mapped to the overlay before they are united. A dropdown from 100 to 140
    // and a list from 140 to 248 give a frame 148 high.
    const QRectF frame = mapRectToItem(overlay, boundingRect()) | list->mapRectToItem(overlay, list->boundingRect());
    // A position counts from the parent, so the border changes its parent before it is placed.
    border->setParentItem(overlay);
    border->setPosition(frame.topLeft());
    border->setSize(frame.size());
}

void VL_DropdownOptimized::DestroyDropdownList(Node* list)
{
    // A list that closes within its first frame would otherwise still be framed after it is gone.
    framing.Cancel();
    border->setParentItem(this);
    border->setPosition({});
    border->setSize({width(), closedHeight});
    Dropdown::DestroyDropdownList(list);
}

} // namespace Vorlane::UI

#include "moc_VL_DropdownOptimized.cpp"
