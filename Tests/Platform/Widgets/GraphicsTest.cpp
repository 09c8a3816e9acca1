/*
 * Checks how markup is read and how labels, pictures, panels and particles come out on screen. The
 * MarkupTest cases call FormatText(), Format() and Sprite::FromBytes() directly and build no
 * screen. The GraphicsTest cases build items on a black panel with OnBlack(), change them, and
 * then read a label's own measures, the pixels of Phone().Draw() or an item's scene graph node.
 * Drawing brings pending changes into the picture, so nodes and pixels are looked at after a
 * Draw(). Some tests draw one look in two ways and compare the images.
 */
#include "Platform/Data/Format.h"
#include "Platform/Engine/QtInternals.h"
#include "Platform/Widgets/GradientText.h"
#include "Platform/Widgets/InlineSprites.h"
#include "Platform/Widgets/Label.h"
#include "Platform/Widgets/Markup.h"
#include "Platform/Widgets/Panel.h"
#include "Platform/Widgets/Particles.h"
#include "Platform/Widgets/Picture.h"
#include "Platform/Widgets/Theme.h"
#include "Tests/Support/EngineTest.h"

#include <QBuffer>
#include <QFont>
#include <QLoggingCategory>
#include <QtMath>

using namespace Platform;

namespace Testing {
namespace {

class GraphicsTest : public EngineTest {
protected:
    // Returns the first node written in qml, not the panel around it, so qml must hold at least
    // one.
    Node* OnBlack(const QString& qml)
    {
        Node* root = Build("Panel { color: 'black'; width: 390; height: 844; " + qml + " }")->ChildNodes().front();
        Frames(1);
        return root;
    }

    // The drawn image has two pixels to a unit, so (50, 50) reads pixel (100, 100). name() leaves
    // out the alpha.
    QString ColorAt(int x, int y) { return Phone().Draw().pixelColor(2 * x, 2 * y).name(); }
};

TEST(MarkupTest, OnlyTheSafeTagsCount)
{
    // Known tags vanish from the plain text, and a br becomes a line break. What is not accepted
    // stays as written: an image, a closing tag without its opening one, a size of 99999, a colour
    // with more style behind it.
    const std::vector<std::pair<QString, QString>> cases{
        {"<b>a</b><br><size=60%>b</size>", "a\nb"},
        {R"(<color="green">a</color> <link="https://x">b</link>)", "a b"},
        {"1 < 2 & <img src=file:///x>", "1 < 2 & <img src=file:///x>"},
        {"</b><size=99999>a<color=red;background:url(x)>", "</b><size=99999>a<color=red;background:url(x)>"},
    };
    for (const auto& [source, read] : cases) {
        const FormattedText text = FormatText(source, {.markup = true, .fontSize = 20});
        EXPECT_EQ(text.plain, read);
        EXPECT_FALSE(text.html.contains("<img"));
    }
    EXPECT_EQ(FormatText("<b>a</b>", {}).plain, "<b>a</b>");
    // The alpha comes last here, while QColor itself reads eight digits with the alpha first.
    EXPECT_EQ(ParseHtmlColor("#11223380"), QColor(0x11, 0x22, 0x33, 0x80));
}

TEST(MarkupTest, ASpriteIsDrawnOnlyWhenItsNameWasAdded)
{
    InlineSprites::Add("Gem", "Currencies/gem");
    const FormattedText gem = FormatText(R"(5 <sprite name="Gem">)", {.markup = true, .fontSize = 20});
    // The sprite counts as one character of the plain text and takes the font size, 20, as its
    // width and height.
    EXPECT_EQ(gem.plain, "5 " + QString(QChar::ObjectReplacementCharacter));
    EXPECT_TRUE(gem.html.contains(R"(<img src="image://sprite/Gem" width="20" height="20")")) << gem.html.toStdString();

    for (const QString& source : {R"(<sprite name="file:///x">)", R"(<sprite name="Coin">)", "<sprite>"}) {
        const FormattedText text = FormatText(source, {.markup = true, .fontSize = 20});
        EXPECT_EQ(text.plain, source);
        EXPECT_FALSE(text.html.contains("<img"));
    }
    EXPECT_FALSE(FormatText(R"(<sprite name="Gem">)", {.fontSize = 20}).html.contains("<img"));
}

TEST(MarkupTest, AValueInsertedIntoAMarkupTextIsReadAsWritten)
{
    // What a store or the remote configuration might send, in the text and in a link's target.
    const QString hostile = R"(<size=400>&amp;" ><link=https://elsewhere>)";
    // Format() escapes what it inserts because the pattern holds markup; otherwise the size tag
    // would take effect and the quote would end the link's target early.
    const QString text =
        Format(R"(<b>{0}</b> <link="{1}"><u>Terms</u></link>)", hostile, "https://a.b/?c=1&d=" + hostile);
    const FormattedText shown = FormatText(text, {.markup = true, .fontSize = 20});
    EXPECT_EQ(shown.plain, hostile + " Terms");
    EXPECT_EQ(shown.html.count("<a "), 1);
    EXPECT_FALSE(shown.html.contains("font-size:400"));
    // Escaped once for HTML, so reading the attribute gives back the address as inserted,
    // including the entity that hostile itself spells out.
    EXPECT_TRUE(shown.html.contains(R"(href="https://a.b/?c=1&amp;d=&lt;size=400&gt;&amp;amp;&quot; &gt;)"));

    // A line that is markup already keeps its styles inside another.
    EXPECT_EQ(Format("<color={0}>{1}</color>", "red", MarkupText{"<b>" + EscapeMarkup(hostile) + "</b>"}),
              "<color=red><b>" + EscapeMarkup(hostile) + "</b></color>");

    // A text without markup is no markup text, and a plain label shows what it is given.
    EXPECT_EQ(Format("{0} coins", hostile), hostile + " coins");
    EXPECT_EQ(FormatText(EscapeMarkup(hostile), {}).plain, EscapeMarkup(hostile));
}

TEST(MarkupTest, APictureTooLargeOrTooComplexIsRefused)
{
    const auto png = [](QSize size) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImage(size, QImage::Format_Mono).save(&buffer, "PNG");
        return bytes;
    };
    const auto svg = [](int shapes) {
        return ("<svg width='10' height='10'>" + QString("<rect width='1' height='1'/>").repeated(shapes) + "</svg>")
            .toUtf8();
    };
    // The last width let through is 4096 and the last number of shapes 10,000. The 5500 shows that
    // a tall image is refused too, not where that limit lies.
    EXPECT_TRUE(Sprite::FromBytes(png({4096, 8})));
    EXPECT_FALSE(Sprite::FromBytes(png({4097, 8})));
    EXPECT_FALSE(Sprite::FromBytes(png({8, 5500})));
    EXPECT_TRUE(Sprite::FromBytes(svg(10'000)));
    EXPECT_FALSE(Sprite::FromBytes(svg(10'001)));
}

TEST_F(GraphicsTest, ALabelShrinksToFitAndGrowsBack)
{
    auto* label = OnBlack("Label { width: 100; wrap: false; autoSize: true; fontSize: 20 }")->GetComponent<Label>();
    label->SetText("Rather too long");
    EXPECT_LT(label->FontSize(), 16);
    // Still the width the text wants at its full size, not that of the shrunk letters, which fit
    // into 100.
    EXPECT_GT(label->PreferredWidth(), 100);
    label->SetText("OK");
    // Shrinking starts from the set size each time, so a short text gets its 20 back.
    EXPECT_EQ(label->FontSize(), 20);
}

TEST_F(GraphicsTest, ALabelWaitsForItsBoxBeforeItShrinks)
{
    Node* root = OnBlack("Label { width: 0; height: 30; wrap: false; autoSize: true; fontSize: 20 }");
    auto* label = root->GetComponent<Label>();
    label->SetText("Rather too long");
    // No text fits a width of 0, so the label keeps its size until the box has a real one.
    EXPECT_EQ(label->FontSize(), 20);
    root->setWidth(100);
    EXPECT_LT(label->FontSize(), 16);
    EXPECT_GT(label->FontSize(), 10);
}

TEST_F(GraphicsTest, AShrinkingLabelTakesTheLargestSizeAtWhichNoLineIsCutOff)
{
    // The tall box leaves room for far more than two lines: only the cut-off lines show that the text does not fit.
    struct Case {
        QString box;
        QString text;
    };
    const std::vector<Case> cases{
        {"width: 120; height: 40; wrap: false", "Rather too long for it"},
        {"width: 200; height: 400; maxLines: 2", "A rule that runs on over many more lines than the two it has"},
        {"width: 200; height: 400; maxLines: 1; wrap: true", "Two lines of it"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.box.toStdString());
        // Builds the same label in two ways: shrinking, to see which size it picks, and fixed, to
        // test a given size.
        const auto build = [&](int fontSize, bool shrinks) {
            const QString qml = "Label { %1; fontSize: %2; autoSize: %3; text: '%4' }";
            return OnBlack(qml.arg(each.box).arg(fontSize).arg(shrinks ? "true" : "false", each.text))
                ->GetComponent<Label>();
        };
        const int size = build(40, true)->FontSize();
        const auto fits = [&](int fontSize) {
            auto* fixed = build(fontSize, false);
            auto* glyphs = qobject_cast<QQuickText*>(fixed->childItems().first());
            return !glyphs->truncated() && glyphs->contentWidth() <= fixed->width();
        };
        EXPECT_LT(size, 40);
        EXPECT_GT(size, 10);
        EXPECT_TRUE(fits(size));
        // If the label picks 23, size 23 has to fit and 24 must not, which makes 23 the largest.
        EXPECT_FALSE(fits(size + 1));
    }
}

TEST_F(GraphicsTest, ALabelLaysOutOnlyTheStartOfAHugeText)
{
    ExpectLog("A label lays out only the first 10000 of the 1000000 characters of its text");
    auto* label = OnBlack("Label { width: 100; height: 40; wrap: false; autoSize: true }")->GetComponent<Label>();
    const QString huge = QString("Roll ").repeated(200'000);
    label->SetText(huge);
    // The label hands back the whole text, though it counts and lays out just the first 10,000
    // characters.
    EXPECT_EQ(label->Text(), huge);
    EXPECT_EQ(label->CharacterCount(), Label::mostCharacters);
    auto* glyphs = qobject_cast<QQuickText*>(label->childItems().first());
    label->Settle();
    EXPECT_EQ(glyphs->text().size(), Label::mostCharacters);

    auto* wrapping = OnBlack("Label { width: 100 }")->GetComponent<Label>();
    // 1000 lines but 5000 characters, so the limit on lines acts and not the one on characters.
    wrapping->SetText(QString("Roll\n").repeated(1000));
    wrapping->Settle();
    EXPECT_EQ(qobject_cast<QQuickText*>(wrapping->childItems().first())->lineCount(), Label::mostLines);
}

TEST_F(GraphicsTest, AStyledLabelMeasuresItsTextAnewInANewBox)
{
    const QString qml = "Label { markup: true; text: '<b>Rules</b> of the game, all on one line'; width: %1 }";
    const double atOnce = OnBlack(qml.arg(300))->GetComponent<Label>()->PreferredWidth();
    // Starts without a width; a measurement kept from then could differ from the one taken at 300.
    auto* label = OnBlack(qml.arg(0))->GetComponent<Label>();
    label->setWidth(300);
    EXPECT_EQ(label->PreferredWidth(), atOnce);
}

/// Counts the fonts that Qt looks for in the system, as it does for each size and weight it has not drawn yet.
class FontLookups {
public:
    // The filter turns the category's debug messages on and the handler counts them. Keep one
    // object at a time: a second would save these same functions as the previous ones, and they
    // would call themselves without end.
    FontLookups()
    {
        previousFilter = QLoggingCategory::installFilter(&Filter);
        previousHandler = qInstallMessageHandler(&Handle);
    }
    ~FontLookups()
    {
        qInstallMessageHandler(previousHandler);
        QLoggingCategory::installFilter(previousFilter);
    }
    FontLookups(const FontLookups&) = delete;
    FontLookups& operator=(const FontLookups&) = delete;

    // Keeps growing over the life of the program, so compare a value taken before with one taken
    // after.
    static int Count() { return count; }

private:
    static constexpr auto category = "qt.text.font.match";

    // Qt filters every category as the filter is installed, before it hands over the previous filter.
    static void Filter(QLoggingCategory* each)
    {
        if (previousFilter)
            previousFilter(each);
        if (qstrcmp(each->categoryName(), category) == 0)
            each->setEnabled(QtDebugMsg, true);
    }
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (qstrcmp(context.category, category) != 0)
            previousHandler(type, context, message);
        else if (message.startsWith("QFontDatabasePrivate::match"))
            ++count;
    }

    // Static because Qt takes plain functions here, which have no object to keep their state in.
    static inline QLoggingCategory::CategoryFilter previousFilter = nullptr;
    static inline QtMessageHandler previousHandler = nullptr;
    static inline int count = 0;
};

TEST_F(GraphicsTest, ALabelInASizeAndWeightOfItsThemeFindsItsFontPreloaded)
{
    // Sizes and weights that nothing else here draws: of the type scale, one that a label shrinks to, a display size.
    const std::vector<QString> labels{
        "fontSize: Theme.sizeTitle; fontWeight: Font.DemiBold",
        "fontSize: 11; fontWeight: Font.ExtraBold; fontFamily: Theme.titleFont",
        "fontSize: Theme.sizeHero; fontWeight: Font.Medium",
    };
    Theme::PreloadFonts();
    // Preloading may go on after PreloadFonts() returns, and a label built too early would look
    // its font up itself.
    WaitFor(Theme::FontsPreloaded, "the fonts");
    // The first text of all also loads the system's own font, in which a text item starts out.
    OnBlack("Label { text: 'Yatzy' }")->GetComponent<Label>()->Settle();
    const FontLookups lookups;
    for (const QString& style : labels) {
        SCOPED_TRACE(style.toStdString());
        const int before = FontLookups::Count();
        OnBlack("Label { text: 'Yatzy 284'; " + style + " }")->GetComponent<Label>()->Settle();
        EXPECT_EQ(FontLookups::Count(), before);
    }
}

TEST_F(GraphicsTest, ACyrillicTitleIsSetInTheTextFontAndItsNumbersStayInTheTitleFont)
{
    auto* label = OnBlack("Label { fontFamily: Theme.titleFont }")->GetComponent<Label>();
    const auto drawnFamily = [&] {
        label->Settle();
        return label->childItems().first()->property("font").value<QFont>().family();
    };
    label->SetText("Yatzy 284");
    EXPECT_EQ(drawnFamily(), "Comfortaa");
    label->SetText("Статистика");
    EXPECT_EQ(drawnFamily(), "Manrope");
    // Going back to Latin letters must bring the title font back, so the choice has to be made
    // anew for each text.
    label->SetText("Yatzy");
    EXPECT_EQ(drawnFamily(), "Comfortaa");
}

TEST_F(GraphicsTest, HiddenCharactersKeepTheirRoom)
{
    auto* label = OnBlack("Label { text: 'MMMM'; color: 'white'; fontSize: 40 }")->GetComponent<Label>();
    const double fullWidth = label->width();
    // At two pixels to a unit, half the label is as many pixels wide as the whole label is in
    // units. With a width of 120 the halves meet at pixel 120; the strip for half 0 ends before
    // 116 and the one for half 1 starts at 124, clear of the letters next to the middle. The strip
    // at y 400 is empty black for comparison.
    const auto halfIsBlank = [&](int half) {
        const int span = static_cast<int>(fullWidth);
        const QImage part = Phone().Draw().copy(half * (span + 4), 0, span - 4, 100);
        return part == Phone().Draw().copy(0, 400, span - 4, 100);
    };
    EXPECT_FALSE(halfIsBlank(1));
    label->SetVisibleCharacters(2);
    EXPECT_NEAR(label->width(), fullWidth, 1);
    EXPECT_FALSE(halfIsBlank(0));
    EXPECT_TRUE(halfIsBlank(1));
}

TEST_F(GraphicsTest, AGradientTextFollowsItsLabelAndHasAColourInEachCorner)
{
    auto* label =
        OnBlack("Label { wrap: false; fontSize: 200; fontWeight: Font.Black; GradientText {} }")->GetComponent<Label>();
    // The order is top left, top right, bottom left, bottom right. Set before the text changes, so
    // the colours have to follow the new letter.
    label->findChild<GradientText*>()->SetCorners({Qt::red, Qt::green, Qt::blue, Qt::white});
    Frames(1);
    // An H has a stroke in each corner of its bounding box, where the colours are read.
    label->SetText("H");
    Frames(1);

    const QImage screen = Phone().Draw();
    QRect letter;
    for (int y = 0; y < screen.height() / 2; ++y) {
        for (int x = 0; x < screen.width() / 2; ++x) {
            if (screen.pixelColor(x, y) != Qt::black)
                letter |= QRect(x, y, 1, 1);
        }
    }
    ASSERT_FALSE(letter.isEmpty());
    // Moves off the blended edges into the strokes.
    letter.adjust(8, 8, -8, -8);
    // A little inside the corner the colours are already mixed, so each channel is rounded to 0 or
    // 1: red 0.9, green 0.1 and blue 0 read as #ff0000.
    const auto nearestPureColor = [&](QPoint point) {
        const QColor color = screen.pixelColor(point);
        return QColor::fromRgbF(std::round(color.redF()), std::round(color.greenF()), std::round(color.blueF())).name();
    };
    EXPECT_EQ(nearestPureColor(letter.topLeft()), "#ff0000");
    EXPECT_EQ(nearestPureColor(letter.topRight()), "#00ff00");
    EXPECT_EQ(nearestPureColor(letter.bottomLeft()), "#0000ff");
    EXPECT_EQ(nearestPureColor(letter.bottomRight()), "#ffffff");
}

TEST_F(GraphicsTest, OnlyALinkOfALabelTakesATap)
{
    auto* label =
        OnBlack("Label { markup: true; text: '<link=target>link</link> and more words' }")->GetComponent<Label>();
    QStringList opened;
    label->LinkClicked.Subscribe(label, [&](const QString& link) { opened.append(link); });
    Phone().Tap(QPointF(100, 10));
    Phone().Tap(QPointF(10, 10));
    EXPECT_EQ(opened, QStringList{"target"});
}

TEST_F(GraphicsTest, APictureIsTintedFittedAndPartlyFilled)
{
    auto* picture = OnBlack("Picture { width: 100; height: 100; color: '#FF00FF' }")->GetComponent<Picture>();
    // Yellow tinted with magenta leaves red, the one channel both have. At 2 to 1 the sprite fills
    // 100 by 50, from y 25 to 75, so y 10 stays black.
    picture->SetSprite(
        Sprite::FromBytes(R"(<svg width="2" height="1"><rect width="2" height="1" fill="#FF0"/></svg>)"));
    EXPECT_EQ(ColorAt(90, 50), "#ff0000");
    EXPECT_EQ(ColorAt(50, 10), "#000000");

    // Filled from the left: half of 100 ends at x 50, between the two points read.
    picture->SetFillAmount(0.5);
    EXPECT_EQ(ColorAt(40, 50), "#ff0000");
    EXPECT_EQ(ColorAt(60, 50), "#000000");
    EXPECT_FALSE(Sprite::FromBytes("\x89PNG and then nothing"));
    EXPECT_FALSE(Sprite::FromBytes("<html/>"));
}

TEST_F(GraphicsTest, ASlicedPictureStretchesOnlyItsMiddle)
{
    // The outer 10 units keep their size, so blue fills x 10 to 190 and y 10 to 90. Stretched as a
    // whole, blue would end near x 133 and (175, 80) would be red.
    OnBlack("Picture { width: 200; height: 100; slice: 10 }")
        ->GetComponent<Picture>()
        ->SetSprite(Sprite::FromBytes(R"(<svg width="30" height="30">
            <rect width="30" height="30" fill="#F00"/><rect x="10" y="10" width="10" height="10" fill="#00F"/></svg>)"));
    EXPECT_EQ(ColorAt(192, 50), "#ff0000");
    EXPECT_EQ(ColorAt(100, 92), "#ff0000");
    EXPECT_EQ(ColorAt(175, 80), "#0000ff");
}

TEST_F(GraphicsTest, APanelRoundsTheCornersItNames)
{
    OnBlack(
        "Panel { width: 100; height: 100; radius: 30; corners: Panel.TopCorners; borderWidth: 4; borderColor: 'red' }");
    // Outside the arc of radius 30, so the background shows; the bottom corner stays square and
    // has its border.
    EXPECT_EQ(ColorAt(2, 2), "#000000");
    EXPECT_EQ(ColorAt(2, 98), "#ff0000");
    EXPECT_EQ(ColorAt(50, 50), "#ffffff");
}

TEST_F(GraphicsTest, AClearPanelIsNotDrawnUntilSomethingOfItShows)
{
    auto* panel =
        OnBlack("Panel { width: 100; height: 100; color: 'transparent'; borderColor: 'red' }")->GetComponent<Panel>();
    const auto isDrawn = [&] {
        Phone().Draw();
        return QQuickItemPrivate::get(panel)->paintNode != nullptr;
    };
    EXPECT_FALSE(isDrawn());
    panel->setProperty("borderWidth", 2);
    EXPECT_TRUE(isDrawn());
    EXPECT_EQ(ColorAt(1, 50), "#ff0000");
    panel->setProperty("borderWidth", 0);
    panel->setProperty("gradient", QVariantList{QColor(Qt::transparent), QColor(Qt::transparent)});
    // A clear gradient hides the white too, so the panel still has nothing to draw.
    panel->SetColor(Qt::white);
    EXPECT_FALSE(isDrawn());
    panel->setProperty("gradient", QVariantList{QColor(Qt::transparent), QColor(Qt::blue)});
    EXPECT_TRUE(isDrawn());
}

TEST_F(GraphicsTest, AGraphicUnderAHiddenNodeIsPaintedOnceItShows)
{
    Node* hidden = OnBlack("Node { visible: false; Panel { width: 100; height: 100; color: 'red' } }");
    auto* panel = hidden->ChildNodes().front()->GetComponent<Panel>();
    const auto isPainted = [&] {
        Phone().Draw();
        return QQuickItemPrivate::get(panel)->paintNode != nullptr;
    };
    EXPECT_FALSE(isPainted());
    // Changing a hidden panel must not paint it, but the new colour has to be there when it shows.
    panel->SetColor(Qt::blue);
    EXPECT_FALSE(isPainted());
    hidden->SetActive(true);
    EXPECT_TRUE(isPainted());
    EXPECT_EQ(ColorAt(50, 50), "#0000ff");
    // Hidden and shown with no draw in between: the painted panel must not get lost.
    hidden->SetActive(false);
    hidden->SetActive(true);
    EXPECT_EQ(Phone().Draw().pixelColor(100, 100).name(), "#0000ff");

    // paintAhead asks for the opposite: the node is there though its parent is hidden.
    Node* ahead = OnBlack("Node { visible: false; Panel { width: 100; height: 100; color: 'red'; paintAhead: true } }");
    Phone().Draw();
    EXPECT_NE(QQuickItemPrivate::get(ahead->ChildNodes().front())->paintNode, nullptr);
}

TEST_F(GraphicsTest, AGraphicWhosePaintingIsHeldPaintsOnceItIsReleased)
{
    Node* both = OnBlack("Node { Node { Panel { width: 100; height: 100; color: 'red' } }"
                         " Panel { x: 200; width: 10; height: 10; color: 'white' } }");
    Node* held = both->ChildNodes().at(0);
    Node* other = both->ChildNodes().at(1);
    auto* panel = held->ChildNodes().front()->GetComponent<Panel>();
    const auto isPainted = [&] {
        Phone().Draw();
        return QQuickItemPrivate::get(panel)->paintNode != nullptr;
    };
    // The panel must have been painted once, so that there is a red picture to keep while it is
    // held.
    ASSERT_TRUE(isPainted());
    PaintedGraphic::HoldPainting(held);
    panel->SetColor(Qt::blue);
    other->GetComponent<Panel>()->SetColor(Qt::green);
    EXPECT_EQ(ColorAt(50, 50), "#ff0000");
    EXPECT_EQ(ColorAt(205, 5), "#00ff00"); // Painting goes on elsewhere.
    PaintedGraphic::ReleasePainting(held);
    EXPECT_TRUE(isPainted());
    EXPECT_EQ(ColorAt(50, 50), "#0000ff");
}

TEST_F(GraphicsTest, AStraightGradientStretchedFromOneLineLooksLikeOnePaintedWhole)
{
    const auto bytesOf = [](const QImage& image) { return std::span(image.constBits(), image.sizeInBytes()); };
    const auto areAlike = [](int first, int second) { return std::abs(first - second) <= 3; };
    for (const double angle : {0.0, 90.0, 180.0, 270.0}) {
        // The last stop is a green a quarter opaque, so blending with the black behind is compared
        // as well.
        const QString panel = "Panel { x: 20.5; y: 30; width: 300; height: 700; gradient: ['red', 'blue', '#4000FF00'];"
                              " gradientAngle: %1 }";
        // A slant of a millionth of a degree looks the same, but is painted whole.
        OnBlack(panel.arg(angle + 1e-6));
        const QImage whole = Phone().Draw().copy();
        OnBlack(panel.arg(angle));
        const QImage stretched = Phone().Draw().copy();
        EXPECT_TRUE(std::ranges::equal(bytesOf(whole), bytesOf(stretched), areAlike)) << angle;
    }
}

TEST_F(GraphicsTest, APanelStretchedFromItsCornersLooksLikeOnePaintedWhole)
{
    const QStringList looks{
        "radius: 24; shadowBlur: 12; shadowColor: 'lime'",
        "radius: 0; shadowBlur: 18; shadowColor: 'lime'; color: '#80FFFFFF'",
        "radius: 20; corners: Panel.TopCorners; borderWidth: 3; borderColor: 'red'",
        "radius: 2; borderWidth: 9; borderColor: '#80FF0000'",
    };
    for (const QString& look : looks) {
        // Left without its closing brace, so that each use below can add to it.
        const QString panel = "Panel { x: 40; y: 40; width: 300; height: 500; " + look;
        OnBlack(panel + "; gradient: ['white', 'white'] }"); // A gradient cannot be stretched.
        const QImage whole = Phone().Draw().copy();
        OnBlack(panel + " }");
        const QImage stretched = Phone().Draw().copy();

        const auto bytesOf = [](const QImage& image) { return std::span(image.constBits(), image.sizeInBytes()); };
        const auto areAlike = [](int first, int second) { return std::abs(first - second) <= 3; };
        EXPECT_TRUE(std::ranges::equal(bytesOf(whole), bytesOf(stretched), areAlike)) << look.toStdString();
    }
}

TEST_F(GraphicsTest, APanelBetweenScreenPixelsShowsNoSeam)
{
    constexpr int radius = 12;
    // Pixel row of y 120, the middle of a panel that reaches from y 100 to 140.
    constexpr int row = 2 * 120;
    for (const double x : {40.0, 40.25, 40.3, 40.45, 40.7, 41.2}) {
        for (const double width : {185.6, 185.75, 200.1, 201.35}) {
            const QString panel = "Panel { x: %1; y: 100; width: %2; height: 40; radius: %3; color: 'white' }";
            OnBlack(panel.arg(x).arg(width).arg(radius));
            const QImage screen = Phone().Draw();
            // Leaves out the rounded ends and partly covered pixels. With x 40.25 and width 185.6,
            // 104.5 rounds up to 105 and 427.7 down to 427, so columns 105 to 426 are checked.
            const int first = qCeil(2 * (x + radius));
            const int last = qFloor(2 * (x + width - radius));
            QStringList seams;
            for (int column = first; column < last; ++column) {
                if (screen.pixelColor(column, row) != Qt::white)
                    seams.append(QString::number(column));
            }
            EXPECT_TRUE(seams.isEmpty()) << x << " " << width << ": " << seams.join(' ').toStdString();
        }
    }
}

TEST_F(GraphicsTest, ParticlesLeaveNothingBehind)
{
    auto* confetti = OnBlack("Particles { anchors.fill: parent; count: 5; lifetime: 0.5 }")->GetComponent<Particles>();
    confetti->Play();
    // Playing again must not add to the particles: 5 are there, not 10.
    confetti->Play();
    Wait(0.3);
    EXPECT_EQ(confetti->childItems().size(), 5);

    // 0.8 in all, past the lifetime of 0.5.
    Wait(0.5);
    EXPECT_TRUE(confetti->childItems().isEmpty());
    Phone().Draw();
    Wait(0.5);
    // Nothing may go on asking for frames once the last particle is gone.
    EXPECT_FALSE(Phone().NeedsDrawing());
}

} // namespace
} // namespace Testing
