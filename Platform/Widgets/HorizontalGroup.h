#pragma once

#include "Platform/Widgets/LinearGroup.h"

namespace Platform {

/// Places its children from left to right.
class HorizontalGroup : public LinearGroup {
    Q_OBJECT

public:
    explicit HorizontalGroup(QQuickItem* parent = nullptr) : LinearGroup(Qt::Horizontal, parent) {}
};

} // namespace Platform
