#pragma once

#include "Platform/Data/Json.h"
#include "Platform/Device/AudioClip.h"
#include "Platform/Widgets/Sprite.h"
#include "Runtime/Namespaces.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <variant>

namespace Vorlane {

/// An object in a bundle: the name of a template that ships with the app, and values for it.
struct BundleObject {
    QString templateName;
    RawJson values = {"{}"};

    /// The values as a record. Throws `DataError` when they do not fit.
    template <class T>
    T ValuesAs() const
    {
        return FromJson<T>(values.text);
    }

    void ListFields(auto& fields)
    {
        fields("template", templateName, FieldOption::Required);
        fields(FIELDS(values));
    }
};

using BundleAsset = std::variant<Sprite, AudioClip, BundleObject>;

/// Who wants to know when the bundle of an asset is swapped for another variant. It ends with its owner.
/// However many assets of a bundle an owner has loaded, it is told once.
struct BundleListener {
    QPointer<const QObject> owner;
    /// The old assets are still usable.
    std::function<void()> onAboutToChange;
    /// Loading again gives the new assets.
    std::function<void()> onChanged;
};

} // namespace Vorlane
