#pragma once

// The one door to Qt's private headers. Qt keeps no promise about them from one minor version to the next: the engine
// calls into the item and window internals and the widgets derive from Qt Quick's own text, input and flickable types,
// so moving to another Qt means reading each of these again, and the build stops here until that is done.

#include <QtGlobal>

static_assert(QT_VERSION >= QT_VERSION_CHECK(6, 4, 0) && QT_VERSION < QT_VERSION_CHECK(6, 5, 0),
              "Qt's private types are used as Qt 6.4 has them: check their use before building with another Qt");

#include <private/qaccessiblequickitem_p.h>
#include <private/qhooks_p.h>
#include <private/qquickanchors_p.h>
#include <private/qquickflickable_p.h>
#include <private/qquickitem_p.h>
#include <private/qquicklayout_p.h>
#include <private/qquicktext_p.h>
#include <private/qquicktextinput_p.h>
#include <private/qquickwindow_p.h>
