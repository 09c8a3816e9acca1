#include "Runtime/Misc/SingletonBehaviour.h"

#include "Platform/Engine/Templates.h"
#include "Runtime/Debug/Debug.h"

namespace Vorlane::Singletons {

Node* CreateNodeFor(const std::type_info& type)
{
    Node* node = Node::Create(FullTypeName(type).replace("::", "."));
    node->KeepAcrossScenes();
    return node;
}

void CreateFromTemplate(const QString& name)
{
    Instantiate(name);
}

void DestroyDuplicate(Node* node, const std::type_info& type)
{
    Debug::LogWarningFormat("\"{0}\" holds a second {1} and will be destroyed.", node->objectName(), TypeName(type));
    node->SetActive(false); // It lingers until the frame ends, and must not start meanwhile.
    Destroy(node);
}

} // namespace Vorlane::Singletons
