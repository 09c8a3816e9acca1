/*
 * Appends text blocks to a string line by line, ending each kept line with a newline.
 */
#include "Runtime/Misc/Extensions/StringBuilderExtensions.h"

#include <QStringList>

namespace Vorlane::StringBuilderExtensions {

QString& AppendIndented(QString& builder, int indent, const QString& textBlock)
{
    QString text = textBlock;
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);

    const QString prefix = QString("    ").repeated(indent);
    for (const QString& line : text.split('\n')) {
        // A line's own indentation stays behind the prefix, so two leading spaces at indent 1
        // become six.
        if (!line.trimmed().isEmpty())
            builder += prefix + line + '\n';
    }
    return builder;
}

QString& AppendIndented(QString& builder, const QString& textBlock)
{
    return AppendIndented(builder, 1, textBlock);
}

} // namespace Vorlane::StringBuilderExtensions
