#pragma once

#include "Platform/Engine/Task.h"
#include "Platform/Widgets/Dropdown.h"
#include "Runtime/Namespaces.h"

namespace Vorlane::UI {

/// A dropdown whose frame grows around its open list, and whose entries are in the palette's main colour.
class VL_DropdownOptimized : public Dropdown {
    Q_OBJECT

public:
    /// A child of the dropdown.
    TEMPLATE_REF(Platform::Node, border)

    using Dropdown::Dropdown;

protected:
    void componentComplete() override;
    Node* CreateDropdownList(Node* parent) override;
    Button* CreateItem(Node* parent) override;
    void DestroyDropdownList(Node* list) override;

private:
    Task<> InitBorder(Node* list);

    int creationIndex = 0;
    Task<> framing;
};

} // namespace Vorlane::UI
