/*
 * Feeds a picture from a bundle or from the web, and treats either as the end of loading: the
 * loading animation goes off and the image fades to full opacity. The web image reports its
 * picture through a callback.
 */
#include "Runtime/UI/Components/VL_DynamicImage.h"

#include "Platform/Engine/TemplateType.h"
#include "Runtime/AssetBundles/AssetBundleController.h"
#include "Runtime/Misc/Extensions/TweenExtension.h"

namespace Vorlane::UI {

TEMPLATE_TYPE(VL_DynamicImage);

void VL_DynamicImage::OnCreated()
{
    // A reference that the template has set is kept, and the node is searched for a missing one.
    if (!imageAb)
        imageAb = node()->GetComponent<ImageAB>();
    if (!imageWeb)
        imageWeb = node()->GetComponent<ImageFromWeb>();
    if (imageWeb)
        imageWeb->OnSpriteApplied = [this] { OnSpriteApplied(); };
}

void VL_DynamicImage::Set(const ABAddress& abAddress)
{
    if (abAddress.IsInvalid() || !AssetBundleController::AssetExist(abAddress))
        return;
    if (imageWeb)
        imageWeb->Clear();
    OnSpriteApplied();
    imageAb->Set(abAddress);
}

void VL_DynamicImage::Set(const ABAddress& abAddress, const QString& filename, const QString& url)
{
    // The bundle's picture goes first, since its `Set` clears the web image and would undo a
    // request made before it.
    Set(abAddress);
    Set(filename, url);
}

void VL_DynamicImage::OnSpriteApplied()
{
    constexpr double fadeDuration = 0.2;
    if (loadingAnimation)
        loadingAnimation->SetActive(false);
    TweenExtension::TweenAlpha(imageAb, 1, fadeDuration);
}

} // namespace Vorlane::UI

#include "moc_VL_DynamicImage.cpp"
