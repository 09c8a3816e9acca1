#pragma once

#include "Platform/Engine/Node.h"
#include "Platform/Engine/TemplateFields.h"
#include "Runtime/Namespaces.h"

namespace Vorlane::Animations {

/// One element of a banner, with its place on the banner's timeline.
class EndAnimationEntity : public Node {
    Q_OBJECT

public:
    /// The seconds at which its entry, and its exit, begin (x) and end (y).
    TEMPLATE_VALUE(QPointF, showTimes)
    TEMPLATE_VALUE(QPointF, hideTimes)
};

} // namespace Vorlane::Animations
