#pragma once

#include <QString>

#include <optional>

class QQmlEngine;

namespace Platform {

/// The pictures that a styled label may show within its text, each by a name, as `<sprite name="GemFont_0">`. Only
/// these shipped pictures are ever drawn: a text can name no other picture, file or address.
namespace InlineSprites {

/// Shows the shipped picture `contentPicture` (such as "Currencies/gem") for `name`, for the rest of the run.
void Add(const QString& name, const QString& contentPicture);
/// The shipped picture of a name; none for a name that was not added.
std::optional<QString> PictureOf(const QString& name);
/// The address at which a label's text finds the picture of a name.
QString AddressOf(const QString& name);
/// Lets the engine draw the pictures; once per engine is enough, and more is harmless.
void ProvideTo(QQmlEngine& engine);

} // namespace InlineSprites

} // namespace Platform
