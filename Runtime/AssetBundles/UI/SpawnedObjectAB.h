#pragma once

#include "Runtime/AssetBundles/UI/ComponentAB.h"

namespace Vorlane {

/// Keeps one instance of a bundle's object under its node.
class SpawnedObjectAB : public ComponentAB {
    Q_OBJECT

public:
    TEMPLATE_ASSET(objectAddress)

    Event<Node*> OnObjectCreated;

    Node* CreatedObject() const { return createdObject; }
    void Set(const ABAddress& address);
    void LoadAssets() override;

private:
    Ref<Node> createdObject;
};

} // namespace Vorlane
