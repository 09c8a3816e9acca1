#pragma once

#include "Platform/Engine/Templates.h"
#include "Platform/Widgets/Control.h"

#include <QStringList>

namespace Platform {

class Button;

/// Shows one of its options, and on a tap a list of all to choose from.
class Dropdown : public Control {
    Q_OBJECT
    Q_PROPERTY(QStringList options READ Options WRITE SetOptions NOTIFY changed)
    Q_PROPERTY(int value READ Value WRITE SetValue NOTIFY changed)
    Q_PROPERTY(QString currentText READ CurrentText NOTIFY changed)
    Q_PROPERTY(bool open READ IsOpen NOTIFY openChanged)

public:
    /// The open list. Its implicit height is that of all its items, which go into the scroll view in it.
    TEMPLATE_REF(QQmlComponent, listTemplate)
    /// A button with a label in it.
    TEMPLATE_REF(QQmlComponent, itemTemplate)

    explicit Dropdown(QQuickItem* parent = nullptr);

    QAccessible::Role AccessibleRole() const override { return QAccessible::ComboBox; }
    ~Dropdown() override;

    Event<int> ValueChanged;

    const QStringList& Options() const { return entries; }
    void SetOptions(const QStringList& value);
    /// The index of the chosen option; 0 when there is none.
    int Value() const;
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    QString CurrentText() const { return entries.value(Value()); }

    bool IsOpen() const;
    void Show();
    void Hide();

Q_SIGNALS:
    void changed();
    void openChanged();

protected:
    virtual Node* CreateDropdownList(Node* parent);
    virtual Button* CreateItem(Node* parent);
    virtual void DestroyDropdownList(Node* list);

    void OnClicked(QPointF) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void PlaceList();

    QStringList entries;
    int chosen = 0;
    Ref<Node> overlay;
    Ref<Node> openList;
};

} // namespace Platform
