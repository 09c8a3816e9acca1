#pragma once

#include <QString>

#include <stdexcept>

namespace Platform {

/// Input that is not what it should be: a bad format text, date, JSON document, object stream or cipher text.
class DataError : public std::runtime_error {
public:
    explicit DataError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

} // namespace Platform
