#pragma once

#include "Platform/Widgets/Picture.h"
#include "Runtime/AssetBundles/ABAddress.h"

namespace Vorlane {

/// A picture from a bundle, which follows the bundle's reloads:
///
///     ImageAB { address: "dice/Dice5" }
///
/// When a picture cannot be loaded, that is logged and the previous one stays.
class ImageAB : public Picture {
    Q_OBJECT
    Q_PROPERTY(QString address READ AddressPath WRITE SetAddressPath)

public:
    using Picture::Picture;

    /// Whether code may give it another address.
    TEMPLATE_VALUE(bool, dynamicLoad, true)
    /// Takes the size of each picture that it loads.
    TEMPLATE_VALUE(bool, autoSetNativeSize, false)

    const ABAddress& Address() const { return spriteNormal; }
    void Set(const ABAddress& address);
    void Set(const QString& bundleName, const QString& assetName) { Set({bundleName, assetName}); }
    void LoadAssets();

protected:
    void componentComplete() override;

private:
    QString AddressPath() const { return spriteNormal.Path(); }
    void SetAddressPath(const QString& path);

    ABAddress spriteNormal;
};

} // namespace Vorlane
