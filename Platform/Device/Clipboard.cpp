/*
 * Passes plain text to and from the system clipboard through the running QGuiApplication.
 */
#include "Platform/Device/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace Platform {

QString Clipboard::Text()
{
    return QGuiApplication::clipboard()->text();
}

void Clipboard::SetText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

} // namespace Platform
