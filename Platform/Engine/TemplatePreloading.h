#pragma once

#include <QStringList>

#include <functional>

namespace Platform {

/// Compiles every template in the background, `first` before the others, so that none has to be compiled in the frame
/// that needs it. A template that is needed sooner is compiled then, as ever. `then` runs once all are compiled.
void PreloadTemplates(const QStringList& first, std::function<void()> then = {});

} // namespace Platform
