#pragma once

#include <QString>

#include <ostream>

// Part of the precompiled header: GoogleTest picks one way of printing a type for the whole binary.

inline void PrintTo(const QString& text, std::ostream* stream)
{
    *stream << '"' << text.toStdString() << '"';
}
