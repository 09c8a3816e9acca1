#pragma once

#include <QPointer>

namespace Platform {

/// A weak reference to a node or behaviour: null once the object is gone.
template <class T>
using Ref = QPointer<T>;

} // namespace Platform
