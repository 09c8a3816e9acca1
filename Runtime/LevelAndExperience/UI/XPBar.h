#pragma once

#include "Platform/Engine/Behaviour.h"
#include "Platform/Widgets/PaintedGraphic.h"
#include "Runtime/Namespaces.h"

#include <QColor>

namespace Vorlane {

/// The fill of an experience bar, and the way in which experience is written.
class XPBar : public Behaviour {
    Q_OBJECT

public:
    static inline const QColor XPTextColor{0xF1, 0x70, 0x0E, 0xFF};

    TEMPLATE_REF(PaintedGraphic, fillRect)

    /// From 0 to 1.
    void SetProgress(double percent) { fillRect->SetFillAmount(std::clamp(percent, 0.0, 1.0)); }

    /// Markup, for a label on a dark ground.
    static QString FormatXPText(const QString& text);
    static QString FormatXPValue(int xp);
};

} // namespace Vorlane
