#pragma once

#include "Platform/Engine/ScreenCanvas.h"
#include "Platform/Engine/Templates.h"
#include "Runtime/Misc/SingletonBehaviour.h"

namespace Vorlane::UI {

/// The base of a singleton `T` that stands in the start scene on a canvas, and fills that canvas for the whole run.
template <class T>
class LastingCanvas : public SingletonBehaviour<T> {
protected:
    virtual QString ContentTemplate() const = 0;

    void OnCreated() override
    {
        // Only a root object is sorted against the other canvases.
        this->node()->SetParent(nullptr);
        SingletonBehaviour<T>::OnCreated();
    }

    void OnStart() override { Instantiate(ContentTemplate(), this->node()); }
};

} // namespace Vorlane::UI
