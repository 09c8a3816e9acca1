/*
 * Replaces the spawned instance on each load, passing the bundle object's JSON values to its
 * template.
 */
#include "Runtime/AssetBundles/UI/SpawnedObjectAB.h"

#include "Platform/Engine/TemplateType.h"

#include <QJsonDocument>

namespace Vorlane {

TEMPLATE_TYPE(SpawnedObjectAB);

void SpawnedObjectAB::Set(const ABAddress& address)
{
    objectAddress.Set(address);
    LoadAssets();
}

void SpawnedObjectAB::LoadAssets()
{
    // The pointer is cleared before the load, so CreatedObject() is null if the load fails.
    if (Node* earlier = std::exchange(createdObject, nullptr)) {
        earlier->SetActive(false);
        Destroy(earlier);
    }
    const std::optional<BundleObject> object = Load<BundleObject>(objectAddress);
    if (!object)
        return;
    // Text that is not a JSON object gives an empty map here, not an error.
    const QVariantMap values = QJsonDocument::fromJson(object->values.text.toUtf8()).toVariant().toMap();
    createdObject = Instantiate(object->templateName, node(), values);
    OnObjectCreated.Raise(createdObject);
}

} // namespace Vorlane

#include "moc_SpawnedObjectAB.cpp"
