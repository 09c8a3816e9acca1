/*
 * Writes experience as coloured rich text, with the colour taken from XPTextColor.
 */
#include "Runtime/LevelAndExperience/UI/XPBar.h"

#include "Platform/Data/Format.h"
#include "Platform/Engine/TemplateType.h"

namespace Vorlane {

TEMPLATE_TYPE(XPBar);

QString XPBar::FormatXPText(const QString& text)
{
    // The markup wants RRGGBBAA, alpha last.
    const auto hex = [](int channel) { return QStringLiteral("%1").arg(channel, 2, 16, QLatin1Char('0')).toUpper(); };
    // Padding to two digits keeps each channel in its place: 0x0E gives "0E", not "E", and the
    // whole reads F1700EFF.
    const QString rgba =
        hex(XPTextColor.red()) + hex(XPTextColor.green()) + hex(XPTextColor.blue()) + hex(XPTextColor.alpha());
    return "<b><color=#" + rgba + ">" + text + "</color></b>";
}

QString XPBar::FormatXPValue(int xp)
{
    return FormatXPText(Format("{0} XP", xp));
}

} // namespace Vorlane

#include "moc_XPBar.cpp"
