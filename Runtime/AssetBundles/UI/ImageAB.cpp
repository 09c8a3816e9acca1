/*
 * Ties a picture to a bundle address: Set drops the listener for the old address, loads the new
 * sprite and listens for later changes of its bundle. Until the component is complete an address
 * is only stored, and completion then does the first load.
 */
#include "Runtime/AssetBundles/UI/ImageAB.h"

#include "Platform/Engine/TemplateType.h"
#include "Runtime/AssetBundles/AssetBundleController.h"

namespace Vorlane {

TEMPLATE_TYPE(ImageAB);

void ImageAB::Set(const ABAddress& address)
{
    // This has to run while spriteNormal still holds the old address, which is the one the
    // listener was registered with.
    AssetBundleController::RemoveListener(this, spriteNormal);
    spriteNormal = address;
    LoadAssets();
}

void ImageAB::LoadAssets()
{
    if (spriteNormal.IsInvalid()) {
        Debug::LogWarning(Format("{0} ABAsset {1} is invalid", objectName(), spriteNormal), this);
        return;
    }
    const std::optional<Sprite> sprite =
        AssetBundleController::LoadAsset<Sprite>(spriteNormal, {.owner = this, .onChanged = [this] { LoadAssets(); }});
    if (!sprite) {
        const QString message = Format("An error occurs while loading {0} ImageAB {1}", objectName(), spriteNormal);
        Debug::LogException(std::runtime_error(message.toStdString()), this);
        return;
    }
    SetSprite(*sprite);
    if (autoSetNativeSize)
        Resize(sprite->Size());
}

void ImageAB::componentComplete()
{
    Picture::componentComplete();
    // A template leaves the address out when code is going to set it.
    if (spriteNormal != ABAddress())
        LoadAssets();
}

void ImageAB::SetAddressPath(const QString& path)
{
    // Before completion, other template values such as autoSetNativeSize may not be set yet, so
    // the load waits.
    if (isComponentComplete())
        Set(ABAddress::FromPath(path));
    else
        spriteNormal = ABAddress::FromPath(path);
}

} // namespace Vorlane

#include "moc_ImageAB.cpp"
