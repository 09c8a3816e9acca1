#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Task.h"
#include "Runtime/Namespaces.h"

namespace Vorlane {

/// Lets the content of a scroll view grow beyond the view only when its children need the room. It goes on a group
/// that has a `ContentSizeFitter`.
class AutoSizedScrollViewContent : public Behaviour {
    Q_OBJECT

public:
    /// Puts a spacer after every child.
    TEMPLATE_VALUE(bool, splitChildrens, false)
    /// The spacers share the spare room.
    TEMPLATE_VALUE(bool, flexibleSplit, false)
    TEMPLATE_VALUE(double, splitterPreferedHeight, 0)

    void RegisterChild(Node* child);
    void Resize();
    bool ContentSizeFitterEnabled() const;

protected:
    void OnStart() override { Arrange().Forget(); }

private:
    Task<> Arrange();
    void Split();

    std::vector<Ref<Node>> childrens;
};

} // namespace Vorlane
