#pragma once

#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Templates.h"

namespace Testing {

/// Instantiates a template given as text, and answers with the first `T` in it. The usual imports are added.
template <class T = Platform::Node>
T* InstantiateText(const QString& qml, QQuickItem* parent = nullptr)
{
    Platform::Template source(&Platform::Engine::Current().Qml());
    source.setData("import QtQuick; import QtQuick.Layouts; import Vorlane\n" + qml.toUtf8(), QUrl("qrc:/Test.qml"));
    if (source.isError())
        throw std::runtime_error(source.errorString().toStdString());
    return Platform::Instantiate<T>(&source, parent);
}

} // namespace Testing
