#pragma once

#include <QColor>
#include <QString>

/// The paragraphs that the consent screen and the CCPA notice share, as markup.
namespace Vorlane::ConsentTexts {

QString Header();
QString Intro(const QColor& linkColor);
QString Californian();
QString Closing(const QColor& linkColor);

} // namespace Vorlane::ConsentTexts
