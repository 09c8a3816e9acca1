/*
 * Paints a label, and its outline when `outline` is set, in two separate palette settings.
 */
#include "Runtime/UI/Components/Colored/VL_ColorTextMesh.h"

#include "Platform/Engine/TemplateType.h"
#include "Platform/Widgets/Label.h"

namespace Vorlane::UI {

namespace {

// Takes only the opacity from `previous`: a label at alpha 0.5 stays at 0.5 even when the
// palette's colour is opaque.
QColor WithAlphaOf(const QColor& previous, QColor color)
{
    color.setAlphaF(previous.alphaF());
    return color;
}

} // namespace

TEMPLATE_TYPE(VL_ColorTextMesh);

void VL_ColorTextMesh::ApplyColor()
{
    auto* label = node()->GetComponent<Label>();
    label->SetColor(WithAlphaOf(label->Color(), GetColor()));
    if (outline)
        label->SetOutlineColor(WithAlphaOf(label->OutlineColor(), colorOutlineSetting.GetColor()));
}

} // namespace Vorlane::UI

#include "moc_VL_ColorTextMesh.cpp"
