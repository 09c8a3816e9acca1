/*
 * Checks how a palette name, a variant and a shade become a colour, and how components in a scene
 * take that colour up. The first test works on a palette of its own, so the blend mode it sets
 * does not reach the shared instance. The other two use the shared instance, directly or through
 * built nodes whose colours are read after a frame has run.
 */
#include "Runtime/Misc/ColorPalette.h"

#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Theme.h"
#include "Runtime/UI/Components/Colored/VL_ColorTextMesh.h"
#include "Tests/Support/EngineTest.h"

using namespace Vorlane;

namespace Testing {
namespace {

using enum VL_Color;
using enum VL_ColorVariant;
using enum VL_ColorShade;
using ColorPaletteTest = EngineTest;

TEST_F(ColorPaletteTest, VariantsAreMixedInRgbOrMovedAlongTheHue)
{
    struct Case {
        VL_ColorVariant variant;
        QColor rgbLighter, hsvLighter, darker;
    };
    ColorPalette colors;
    colors.blendMode = PaletteBlendMode::HSV;
    // At 80, RGB mixes in a fifth of white: 143 + (255 - 143) * 0.2 is 165. Darker keeps four
    // fifths of each channel: 143 * 0.8 is 114. At 100 nothing changes.
    for (const Case& each : {Case{variant_100, {143, 36, 206}, {143, 36, 206}, {143, 36, 206}},
                             Case{variant_80, {165, 80, 216}, {178, 47, 255}, {114, 29, 165}},
                             Case{variant_60, {188, 124, 226}, {197, 99, 255}, {86, 22, 124}},
                             Case{variant_20, {233, 211, 245}, {236, 203, 255}, {29, 7, 41}}}) {
        SCOPED_TRACE(static_cast<int>(each.variant));
        EXPECT_EQ(colors.GetColor(primary, each.variant, Lighter, PaletteBlendMode::RGB).name(),
                  each.rgbLighter.name());
        EXPECT_EQ(colors.GetColor(primary, each.variant, Lighter).name(), each.hsvLighter.name());
        EXPECT_EQ(colors.GetColor(primary, each.variant, Darker).name(), each.darker.name());
    }
    EXPECT_EQ(colors.GetColor(tertiary, variant_40, Darker).alpha(), 0x7F);
    // Older records stored the position of the variant in place of its value.
    const auto legacyIndex = VL_ColorVariant{2}; // NOLINT(clang-analyzer-optin.core.EnumCastOutOfRange)
    // Counted from zero, the positions run 100, 80, 60, so 2 means variant_60.
    EXPECT_EQ(VL_ColorSettings(primary, legacyIndex, Darker).ToString(), "primary;variant_60;Darker");
}

TEST_F(ColorPaletteTest, EveryShippedColourIsARoleOfTheTheme)
{
    for (const VL_Color name : EnumValues<VL_Color>()) {
        const QString role = ColorPalette::instance().palette.at(name).section('.', 1);
        EXPECT_EQ(ColorPalette::instance().GetColor(name), Theme::Color(role)) << qPrintable(role);
    }
}

TEST_F(ColorPaletteTest, ALabelKeepsItsTransparencyAndAnIconFollowsItsButton)
{
    // The expected colours below are those of the default palette, so it has to be loaded first.
    ColorPalette::Edit().LoadDefaults();
    auto* button = Build(R"(Button {
        Label { color: "#80000000"; VL_ColorTextMesh { colorSetting: "secondary" } }
        Panel { VL_ColorImage { colorSetting: "primary" }
                ButtonSecondaryObjectColor { normalColor: "#FFFFFF"; disabledColor: "#00FFFF" } } })")
                       ->GetComponent<Button>();
    const auto colorOf = [&](int child) { return button->ChildNodes()[child]->GetComponent<Graphic>()->Color(); };
    Frames(1);
    // The alpha of 80 comes from the label's own colour, the rest from the palette.
    EXPECT_EQ(colorOf(0).name(QColor::HexArgb), "#80bc7be1");
    EXPECT_EQ(colorOf(1).name(), "#8f24ce");

    button->SetInteractable(false);
    Frames(1);
    // The tint multiplies channel by channel: #8f24ce times #00FFFF loses its red and keeps green
    // and blue.
    EXPECT_EQ(colorOf(1).name(), "#0024ce");
}

} // namespace
} // namespace Testing
