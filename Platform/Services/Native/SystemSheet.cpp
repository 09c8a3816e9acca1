/*
 * Builds a sheet from a template with one button per caption, and returns a task that a press
 * completes with the index of its button.
 */
#include "Platform/Services/Native/SystemSheet.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Widgets/Button.h"

namespace Platform {

TEMPLATE_TYPE(SystemSheet);

Task<int> SystemSheet::Ask(const QString& title, const QString& message, const QStringList& buttons)
{
    auto* sheet = Instantiate<SystemSheet>("SystemSheetView");
    // The caller waits on a promise that the sheet itself holds, so the sheet has to outlast a
    // change of scene.
    sheet->node()->KeepAcrossScenes();
    sheet->txtSystemTitle->SetText(title);
    sheet->txtSystemMessage->SetText(message);
    for (int index = 0; const QString& caption : buttons)
        sheet->AddButton(index++, caption);
    return sheet->answer.GetTask();
}

void SystemSheet::AddButton(int index, const QString& caption)
{
    auto* button = Instantiate<Button>(buttonTemplate.data(), buttonsParent, {{"caption", caption}});
    // Two captions give "system-0" and "system-1", which answer 0 and 1.
    button->setObjectName(QString("system-%1").arg(index));
    button->Clicked.Subscribe(this, [this, index] {
        Destroy(node());
        answer.SetResult(index);
    });
}

} // namespace Platform

#include "moc_SystemSheet.cpp"
