/*
 * Shows a list of options over the rest of the screen and turns a tap on one into the new value.
 * Show builds a blocker, puts the list and one button per option in it, then places and scrolls
 * the list. A tap on the blocker, a choice, or the control's own disappearance leads to Hide,
 * which takes it all down.
 */
#include "Platform/Widgets/Dropdown.h"

#include "Platform/Engine/ScreenCanvas.h"
#include "Platform/Engine/Stage.h"
#include "Platform/Engine/TemplateType.h"
#include "Platform/Widgets/Blocker.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/LayoutController.h"
#include "Platform/Widgets/ScrollView.h"

namespace Platform {

namespace {

constexpr double aboveAllSiblings = 1e6;
constexpr double gapToList = 4;
constexpr double gapToScreenEdge = 48;

} // namespace

Dropdown::Dropdown(QQuickItem* parent) : Control(parent) {}

Dropdown::~Dropdown()
{
    // The overlay hangs under the canvas or the stage, not under this control, so it would outlive
    // it otherwise.
    if (overlay)
        overlay->deleteLater();
}

void Dropdown::SetOptions(const QStringList& value)
{
    entries = value;
    Q_EMIT changed();
}

int Dropdown::Value() const
{
    // The stored index is clamped on reading, not on setting: with 3 options, 7 reads as 2, and as
    // 7 again once there are 8. With no options the inner minimum is at most -1, which gives 0.
    return std::max(0, std::min(chosen, static_cast<int>(entries.size()) - 1));
}

void Dropdown::SetValue(int index)
{
    const int before = Value();
    SetValueWithoutNotify(index);
    // Compares clamped values: with 3 options, going from 2 to 9 raises no event, though changed
    // is still emitted.
    if (Value() != before)
        ValueChanged.Raise(Value());
}

void Dropdown::SetValueWithoutNotify(int index)
{
    if (std::exchange(chosen, index) != index)
        Q_EMIT changed();
}

bool Dropdown::IsOpen() const
{
    return !overlay.isNull();
}

void Dropdown::OnClicked(QPointF)
{
    Button::AnyClicked.Raise(this);
    Show();
}

void Dropdown::Show()
{
    if (IsOpen() || entries.isEmpty())
        return;
    ScreenCanvas* canvas = ScreenCanvas::Around(this);
    auto* blocker = new Blocker(canvas ? canvas : Stage::Root());
    blocker->setSize(blocker->parentItem()->size());
    blocker->setZ(aboveAllSiblings);
    blocker->Clicked.Subscribe(this, &Dropdown::Hide);
    overlay = blocker;

    openList = CreateDropdownList(blocker);
    auto* view = openList->GetComponentInChildren<ScrollView>();
    for (int index = 0; index < entries.size(); ++index) {
        Button* item = CreateItem(view);
        item->setObjectName(QString("item-%1").arg(index));
        item->GetComponentInChildren<Label>()->SetText(entries[index]);
        item->Clicked.Subscribe(this, [this, index] {
            // Closes first, so a ValueChanged listener finds the dropdown shut.
            Hide();
            SetValue(index);
        });
    }
    PlaceList();
    view->ScrollTo(view->ChildNodes().at(static_cast<std::size_t>(Value())));
    Q_EMIT openChanged();
}

void Dropdown::PlaceList()
{
    const QRectF own = mapRectToItem(overlay, boundingRect());
    // The width comes before the rebuild, since the implicit height read below can depend on it.
    openList->setWidth(own.width());
    RebuildLayouts(openList);

    const double below = overlay->height() - own.bottom() - gapToScreenEdge;
    const double above = own.top() - gapToScreenEdge;
    // Opens downwards when the whole list fits there or there is at least as much room as above.
    // In an overlay 1000 high, with the control from 600 to 650, there is 302 below and 552 above:
    // a list of 400 opens upwards at 196, one of 300 downwards at 654.
    const bool opensDownwards = below >= std::min(openList->implicitHeight(), above);
    openList->setHeight(std::min(openList->implicitHeight(), opensDownwards ? below : above));
    openList->setPosition(
        {own.left(), opensDownwards ? own.bottom() + gapToList : own.top() - gapToList - openList->height()});
}

void Dropdown::Hide()
{
    if (!IsOpen())
        return;
    DestroyDropdownList(std::exchange(openList, nullptr));
    overlay->SetActive(false);
    Destroy(std::exchange(overlay, nullptr));
    Q_EMIT openChanged();
}

Node* Dropdown::CreateDropdownList(Node* parent)
{
    return Instantiate(listTemplate, parent);
}

Button* Dropdown::CreateItem(Node* parent)
{
    return Instantiate<Button>(itemTemplate.get(), parent);
}

void Dropdown::DestroyDropdownList(Node* list)
{
    Destroy(list);
}

void Dropdown::itemChange(ItemChange change, const ItemChangeData& data)
{
    Control::itemChange(change, data);
    // Also closes the list when an ancestor is hidden, as Qt reports effective visibility here.
    if (change == ItemVisibleHasChanged && !data.boolValue)
        Hide();
}

TEMPLATE_TYPE(Dropdown);

} // namespace Platform

#include "moc_Dropdown.cpp"
