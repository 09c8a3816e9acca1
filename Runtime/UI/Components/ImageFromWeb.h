#pragma once

#include "Platform/Engine/Task.h"
#include "Platform/Widgets/Picture.h"
#include "Runtime/Misc/ComponentReferenceBehaviour.h"

namespace Vorlane::UI {

/// Shows a picture from the cache folder in the picture that it is on, after downloading it there once.
class ImageFromWeb : public ComponentReferenceBehaviour<Picture> {
    Q_OBJECT

public:
    /// The name in the cache: one path component.
    TEMPLATE_VALUE(QString, filename)
    TEMPLATE_VALUE(QString, url)
    /// A picture that has just been downloaded arrives transparent; the owner fades it in from here.
    std::function<void()> OnSpriteApplied;

    void Set(const QString& cacheName, const QString& address);
    void TryToLoadSprite();
    /// Uncovers the picture's own sprite. A download under way is still cached, but no longer shown.
    void Clear();

    /// Reads and decodes these pictures of the cache on threads of their own, for a screen that is to show several
    /// of them in one frame. Each is then shown as if it had been read at that moment, and kept for the run: a file
    /// once in the cache never changes. What is missing or does not decode there is read again when it is shown.
    static void ReadAhead(const QStringList& cacheNames);

    /// The decoded picture of the file: null when the file is missing or does not decode.
    static Sprite LoadTexture(const QString& filePath);
    /// The picture to show for the file, made from its `LoadTexture`. A sprite covers its whole picture, so there is
    /// nothing to cut out of it.
    static Sprite LoadNewSprite(const QString& filePath) { return LoadTexture(filePath); }

protected:
    void OnStart() override;

private:
    /// False when there is no usable file of this name.
    bool ShowCachedFile();
    void Show(const Sprite& sprite);
    Task<> Download(QString cacheName, QString address);

    bool hasTried = false;
};

} // namespace Vorlane::UI
