#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Widgets/Label.h"
#include "Runtime/Namespaces.h"

namespace Vorlane {

/// Gives a group of labels one font size, at which all of them fit, whenever a text or a rectangle changes.
class TextSizeUniformizer : public Behaviour {
    Q_OBJECT

public:
    TEMPLATE_REFS(Platform::Label, textObjects)
    TEMPLATE_VALUE(bool, singleLineOnly, false)

    void Initialize(const std::vector<Label*>& texts);
    void Refresh();
    static void RefreshAll();

    /// All take the size at which the widest text fits its label.
    static void ResizeTextUniform_SingleLine(const std::vector<Label*>& texts);
    /// All take the smallest of their own fitting sizes.
    static void ResizeTextUniform_MultiLine(const std::vector<Label*>& texts);

protected:
    void OnCreated() override;
    void OnLateUpdate() override;

private:
    struct Watched {
        Ref<Label> label;
        QString text;
        QRectF rect;
    };

    static inline Event<> RefreshRequested;

    std::vector<Watched> watched;
};

} // namespace Vorlane
