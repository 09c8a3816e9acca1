#pragma once

#include <QStringList>

namespace Platform {

/// Compiles every template in the background, `first` before the others, so that none has to be compiled in the frame
/// that needs it. A template that is needed sooner is compiled then, as ever.
void PreloadTemplates(const QStringList& first);

} // namespace Platform
