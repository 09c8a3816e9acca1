#pragma once

#include <QString>

namespace Vorlane::StringBuilderExtensions {

/// Appends each line of `textBlock` that is not blank, indented by four spaces per level.
QString& AppendIndented(QString& builder, int indent, const QString& textBlock);
QString& AppendIndented(QString& builder, const QString& textBlock);

} // namespace Vorlane::StringBuilderExtensions
