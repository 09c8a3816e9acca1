/*
 * Wraps a QQuickTextInput that holds the text and the cursor, while the field itself takes the
 * taps. A tap begins editing, which focuses the editor and watches the window for presses; Return
 * or a press outside the field ends it, which undoes both and raises EditEnded.
 */
#include "Platform/Widgets/InputField.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/QtInternals.h"
#include "Platform/Engine/TemplateType.h"
#include "Platform/Widgets/Theme.h"

#include <QQuickWindow>
#include <QScopedValueRollback>

namespace Platform {

InputField::InputField(QQuickItem* parent) : Control(parent), editor(new QQuickTextInput(this))
{
    editor->setZ(1);
    editor->setClip(true);
    // Lets presses through to the field, whose OnClicked decides what a tap does.
    editor->setAcceptedMouseButtons(Qt::NoButton);
    editor->setFont(Theme::Font());
    editor->setColor(Theme::Color("text"));
    editor->setSelectionColor(Theme::Color("primary"));

    connect(editor, &QQuickTextInput::textChanged, this, [this] {
        // Emitted even for a silent change, so that bindings stay current; only ValueChanged is
        // held back.
        Q_EMIT textChanged();
        if (notifies)
            Log::Guard([this] { ValueChanged.Raise(Text()); });
    });
    connect(editor, &QQuickTextInput::accepted, this, &InputField::EndEditing);
    connect(this, &InputField::styleChanged, this, &InputField::PlaceEditor);
}

QString InputField::Text() const
{
    return editor->text();
}

void InputField::SetText(const QString& value)
{
    editor->setText(value);
}

void InputField::SetTextWithoutNotify(const QString& value)
{
    // Works because the editor emits textChanged within setText, before the flag is restored on
    // return.
    const QScopedValueRollback silence(notifies, false);
    SetText(value);
}

void InputField::SetPlaceholder(const QString& value)
{
    hint = value;
    Q_EMIT placeholderChanged();
}

int InputField::MaxLength() const
{
    return editor->maxLength();
}

void InputField::SetMaxLength(int value)
{
    editor->setMaxLength(value);
}

void InputField::BeginEditing()
{
    // The window is checked first, so a call without one leaves the flag clear and a later call
    // can still begin.
    if (!window() || std::exchange(isEditing, true))
        return;
    editor->forceActiveFocus();
    window()->installEventFilter(this);
    Q_EMIT editingChanged();
}

void InputField::EndEditing()
{
    // Clearing the flag at the start makes a repeated call return here, so each edit raises
    // EditEnded once.
    if (!std::exchange(isEditing, false))
        return;
    if (window())
        window()->removeEventFilter(this);
    editor->setFocus(false);
    Q_EMIT editingChanged();
    Log::Guard([this] { EditEnded.Raise(Text()); });
}

void InputField::OnClicked(QPointF point)
{
    // The tap that starts editing falls anywhere on the field: what is typed then replaces a one-line text, such as a
    // name, or follows a longer one. Only once editing does a tap place the cursor.
    if (!isEditing) {
        BeginEditing();
        if (multiLine)
            editor->setCursorPosition(static_cast<int>(editor->text().size()));
        else
            editor->selectAll();
        return;
    }
    // The editor sits inside the padding: with a padding of 10, a tap at x 30 is at x 20 in the
    // editor.
    const QPointF inEditor = mapToItem(editor, point);
    const QVariant position = editor->inputMethodQuery(Qt::ImCursorPosition, inEditor);
    editor->setCursorPosition(position.toInt());
}

bool InputField::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress &&
        !contains(mapFromScene(static_cast<QMouseEvent*>(event)->scenePosition())))
        EndEditing();
    // The press still reaches what was tapped, so one tap can both end editing and press a button.
    return false;
}

void InputField::geometryChange(const QRectF& now, const QRectF& before)
{
    Control::geometryChange(now, before);
    PlaceEditor();
}

void InputField::PlaceEditor()
{
    // Only a multi-line text is padded above and below; a single line is centred in the full
    // height.
    const double above = multiLine ? padding : 0;
    editor->setWrapMode(multiLine ? QQuickTextInput::Wrap : QQuickTextInput::NoWrap);
    editor->setVAlign(multiLine ? QQuickTextInput::AlignTop : QQuickTextInput::AlignVCenter);
    editor->setPosition({padding, above});
    // Padding wider than the field gives an empty editor, not a negative size: 15 - 2 * 10 = -5
    // becomes 0.
    editor->setSize(size().shrunkBy({padding, above, padding, above}).expandedTo({0, 0}));
}

TEMPLATE_TYPE(InputField);

} // namespace Platform

#include "moc_InputField.cpp"
