/*
 * Fills the sprite list of the node's Particles from the template's paths, at the start and after
 * reloads.
 */
#include "Runtime/AssetBundles/UI/ParticlesTextureSheetAnimationAB.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Widgets/Particles.h"

namespace Vorlane {

TEMPLATE_TYPE(ParticlesTextureSheetAnimationAB);

void ParticlesTextureSheetAnimationAB::LoadAssets()
{
    auto* particles = node()->GetComponent<Particles>();
    if (!particles)
        throw std::logic_error("A ParticlesTextureSheetAnimationAB belongs in a Particles node");

    // A reload runs this method again and would otherwise append the sprites a second time.
    particles->sprites.clear();
    for (const QString& path : textureSheetSprites) {
        AssetBundleAsset asset(ABAddress::FromPath(path));
        if (const std::optional<Sprite> sprite = Load<Sprite>(asset))
            particles->sprites.push_back(*sprite);
    }
    // The flag is only ever turned on, so a true set on the Particles itself survives.
    if (randomStartFrame)
        particles->randomStartFrame = true;
}

} // namespace Vorlane

#include "moc_ParticlesTextureSheetAnimationAB.cpp"
