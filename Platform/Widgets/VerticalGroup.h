#pragma once

#include "Platform/Widgets/LinearGroup.h"

namespace Platform {

/// Places its children from top to bottom.
class VerticalGroup : public LinearGroup {
    Q_OBJECT

public:
    explicit VerticalGroup(QQuickItem* parent = nullptr) : LinearGroup(Qt::Vertical, parent) {}
};

} // namespace Platform
