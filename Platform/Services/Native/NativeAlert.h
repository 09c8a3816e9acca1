#pragma once

#include "Platform/Engine/Task.h"

#include <QStringList>

#include <memory>

namespace Platform {

/// The system's own alert dialog, which works whatever state the app is in.
class NativeAlert {
public:
    virtual ~NativeAlert() = default;
    static std::unique_ptr<NativeAlert> CreateLocal();

    /// Answers with the index of the button that was pressed.
    virtual Task<int> Show(QString title, QString message, QStringList buttons) = 0;
};

} // namespace Platform
