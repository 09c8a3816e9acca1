#pragma once

#include "Platform/Widgets/Control.h"

#include <QColor>

class QQuickTextInput;

namespace Platform {

/// A field in which the player types. A tap starts editing with a one-line text selected, so that typing replaces it,
/// and with the cursor after a longer one. Editing ends with Return, or with a tap anywhere else.
class InputField : public Control {
    Q_OBJECT
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY textChanged)
    /// A hint for the template to show while the field is empty.
    Q_PROPERTY(QString placeholder MEMBER hint NOTIFY placeholderChanged)
    Q_PROPERTY(bool editing READ IsEditing NOTIFY editingChanged)
    /// Whether a long text wraps rather than scrolls sideways.
    Q_PROPERTY(bool multiLine MEMBER multiLine NOTIFY styleChanged)
    Q_PROPERTY(int maxLength READ MaxLength WRITE SetMaxLength)
    Q_PROPERTY(double padding MEMBER padding NOTIFY styleChanged)

public:
    explicit InputField(QQuickItem* parent = nullptr);

    QAccessible::Role AccessibleRole() const override { return QAccessible::EditableText; }

    Event<QString> ValueChanged;
    Event<QString> EditEnded;

    QString Text() const;
    void SetText(const QString& value);
    void SetTextWithoutNotify(const QString& value);
    void SetPlaceholder(const QString& value);
    int MaxLength() const;
    void SetMaxLength(int value);

    bool IsEditing() const { return isEditing; }
    void BeginEditing();
    void EndEditing();

Q_SIGNALS:
    void textChanged();
    void placeholderChanged();
    void editingChanged();
    void styleChanged();

protected:
    void OnClicked(QPointF point) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PlaceEditor();

    QQuickTextInput* editor;
    QString hint;
    double padding = 0;
    bool multiLine = false;
    bool isEditing = false;
    bool notifies = true;
};

} // namespace Platform
