#pragma once

#include "Runtime/AssetBundles/UI/ImageAB.h"
#include "Runtime/UI/Components/ImageFromWeb.h"

namespace Vorlane::UI {

/// Shows a picture from a bundle, then one from the web in its place, and fades each in. It goes on an `ImageAB`.
class VL_DynamicImage : public Behaviour {
    Q_OBJECT

public:
    /// These two default to those of the behaviour's node.
    TEMPLATE_REF(Vorlane::ImageAB, imageAb)
    TEMPLATE_REF(Vorlane::UI::ImageFromWeb, imageWeb)
    /// Optional. Shown until there is a picture.
    TEMPLATE_REF(Platform::Node, loadingAnimation)

    /// Nothing happens when the bundle has no such picture.
    void Set(const ABAddress& abAddress);
    void Set(const QString& filename, const QString& url) { imageWeb->Set(filename, url); }
    void Set(const ABAddress& abAddress, const QString& filename, const QString& url);

protected:
    void OnCreated() override;

private:
    void OnSpriteApplied();
};

} // namespace Vorlane::UI
