#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Task.h"
#include "Platform/Engine/Templates.h"
#include "Platform/Widgets/Label.h"

namespace Platform {

/// What stands in for the system's dialogs: a sheet above everything else, with buttons named "system-<index>".
class SystemSheet : public Behaviour {
    Q_OBJECT

public:
    /// Shows a sheet until one of its buttons is pressed, and answers with the index of that one.
    static Task<int> Ask(const QString& title, const QString& message, const QStringList& buttons);

private:
    TEMPLATE_REF(Label, txtSystemTitle)
    TEMPLATE_REF(Label, txtSystemMessage)
    TEMPLATE_REF(Node, buttonsParent)
    TEMPLATE_REF(QQmlComponent, buttonTemplate)

    void AddButton(int index, const QString& caption);

    Promise<int> answer;
};

} // namespace Platform
