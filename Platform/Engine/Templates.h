#pragma once

#include "Platform/Engine/Node.h"

#include <QQmlComponent>

#include <stdexcept>

namespace Platform {

/// A recipe for a tree of nodes: a .qml file, or a `Component` inside one.
using Template = QQmlComponent;

namespace Templates {

/// The template of the file `name`.qml. Throws when there is none or it has errors.
Template* Find(const QString& name);
bool Exists(const QString& name);
QStringList Names();

/// A value of Theme.qml, such as a `QColor`; invalid when the theme has no such role.
QVariant ThemeValue(const QString& role);

} // namespace Templates

/// Builds the template under `parent`, or as a root object of the scene. Its behaviours have had their `OnCreated`
/// and, where active, their `OnEnabled` when this returns. `values` sets properties of the root before that.
Node* Instantiate(Template* source, QQuickItem* parent = nullptr, const QVariantMap& values = {});
Node* Instantiate(const QString& name, QQuickItem* parent = nullptr, const QVariantMap& values = {});

/// The same, answering with the first `T` in the new tree. Throws when it holds none.
template <class T, class Source>
T* Instantiate(const Source& source, QQuickItem* parent = nullptr, const QVariantMap& values = {})
{
    Node* root = Instantiate(source, parent, values);
    if (auto* component = root->GetComponentInChildren<T>())
        return component;
    Destroy(root);
    throw std::runtime_error("The template " + root->objectName().toStdString() + " lacks the expected component");
}

namespace Detail {

inline constexpr auto templateModule = "Vorlane";

bool AddTemplateType(void (*registration)());
/// Makes the added types and the embedded templates known to QML, once per process.
void RegisterTemplateTypes();

} // namespace Detail
} // namespace Platform
