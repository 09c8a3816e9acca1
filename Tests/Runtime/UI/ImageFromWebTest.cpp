/*
 * Checks how a picture from the web is downloaded, cached under a given name and shown again from
 * the cache. A local server draws pictures whose width is the last part of the address, so the
 * width on screen tells where a picture came from, and a counter tells how often the server was
 * asked. The tests then offer bad answers, bad names and damaged cache files.
 */
#include "Runtime/UI/Components/ImageFromWeb.h"

#include "Platform/Device/Device.h"
#include "Platform/Device/Http.h"
#include "Tests/Support/EngineTest.h"

#include <QBuffer>
#include <QImage>

using namespace Vorlane;

namespace Testing {
namespace {

class ImageFromWebTest : public EngineTest {
protected:
    ImageFromWebTest()
    {
        // "local://web/7" is a picture 7 wide.
        Http::ServeLocal("web", [this](const HttpRequest& request) -> HttpResponse {
            ++requests;
            const QByteArray name = request.url.section('/', -1).toUtf8();
            if (name == "missing")
                return {.status = 404};
            return {200, name == "page" ? "<html/>" : R"(<svg height="1" width=")" + name + R"("/>)"};
        });
    }

    // A width of 0 means that no picture is shown. The half second leaves time for the download.
    double WidthAfterSetting(const QString& filename, const QString& url)
    {
        image->Set(filename, url);
        Wait(0.5);
        return image->referenceComponent()->ShownSprite().Size().width();
    }

    UI::ImageFromWeb* image = Build("Picture { ImageFromWeb {} }")->GetComponent<UI::ImageFromWeb>();
    Folder cache = Device::Data().Subfolder("vl_cache");
    int requests = 0;
};

TEST_F(ImageFromWebTest, EachPictureIsDownloadedOnceUnderItsOwnName)
{
    // The component moves on to "second" without waiting. The first download must still end up
    // under "first", which is why 7 is found there later.
    image->Set("first", "local://web/7");
    EXPECT_EQ(WidthAfterSetting("second", "local://web/8"), 8);
    // The name decides and not the address: "first" is in the cache, so the picture 9 wide is
    // never asked for.
    EXPECT_EQ(WidthAfterSetting("first", "local://web/9"), 7);
    EXPECT_EQ(WidthAfterSetting("second", ""), 8);
    EXPECT_EQ(requests, 2);
    // On its arrival, and when it is found again.
    EXPECT_EQ(Logged("Image File found. Path: " + cache.PathOf("second")), 2);
}

TEST_F(ImageFromWebTest, NothingButAPictureUnderAPlainNameIsCached)
{
    // A missing page, an answer that is no picture, a name that leads out of the folder and an
    // address on the device are each refused with a reason of their own.
    for (const auto& [name, url, fault] : {std::tuple("a", "local://web/missing", "404"),
                                           {"a", "local://web/page", "not a picture"},
                                           {"../a", "local://web/7", "not a plain file name"},
                                           {"a", "file:///etc/hostname", "Download from url file:"}}) {
        ExpectLog(fault);
        EXPECT_EQ(WidthAfterSetting(name, url), 0) << url;
    }
    EXPECT_TRUE(cache.Files().isEmpty());
    // "../a" would land one folder above the cache, so that place is checked as well.
    EXPECT_FALSE(Device::Data().Exists("a"));
}

// Gives the bytes of a PNG one pixel high. The pixels are not filled in, as the tests look at the
// width alone.
QByteArray Png(int width)
{
    QByteArray png;
    QBuffer buffer(&png);
    QImage(width, 1, QImage::Format_ARGB32).save(&buffer, "PNG");
    return png;
}

TEST_F(ImageFromWebTest, APictureReadAheadIsShownFromWhatWasReadForTheWholeRun)
{
    cache.Write("ahead", Png(5));
    cache.Write("damaged", "damaged");
    // The last three cannot be read, and they must neither stop the reading of the first nor fail
    // the call.
    UI::ImageFromWeb::ReadAhead({"ahead", "damaged", "missing", "../ahead"});
    EXPECT_EQ(WidthAfterSetting("ahead", ""), 5);
    // A file once in the cache never changes, so another showing reads and decodes it no more.
    cache.Write("ahead", Png(6));
    auto* another = Build("Picture { ImageFromWeb {} }")->GetComponent<UI::ImageFromWeb>();
    another->Set("ahead", "");
    EXPECT_EQ(another->referenceComponent()->ShownSprite().Size().width(), 5);
    EXPECT_EQ(Logged("Image File found. Path: " + cache.PathOf("ahead")), 2);

    // What could not be read ahead is read when it is shown, and what cannot be shown is told then.
    ExpectLog("Creating sprite from path " + cache.PathOf("damaged"));
    ExpectLog("not a picture");
    EXPECT_EQ(WidthAfterSetting("damaged", "local://web/7"), 7);
    EXPECT_EQ(WidthAfterSetting("missing", "local://web/8"), 8);
    // "ahead" cost no request; the two are for the damaged picture and the missing one.
    EXPECT_EQ(requests, 2);
}

TEST_F(ImageFromWebTest, ADamagedCacheFileIsReplacedAndTheReasonLogged)
{
    // A picture 3 wide that is followed by far more bytes than any picture holds is read no more than garbage is.
    QByteArray huge;
    QBuffer buffer(&huge);
    QImage(3, 1, QImage::Format_RGB32).save(&buffer, "PNG");
    // The picture in front is valid, so a reader that ignored the size could show it 3 wide. The 7
    // below proves that the file was refused and downloaded again.
    huge.append(QByteArray(17 * 1024 * 1024, '\0'));
    for (const auto& [damaged, reason] :
         {std::pair(QByteArray("damaged"), "not a picture"), {huge, "more than such a file ever does"}}) {
        cache.Write("a", damaged);
        ExpectLog("Creating sprite from path " + cache.PathOf("a"));
        ExpectLog(reason);
        EXPECT_EQ(WidthAfterSetting("a", "local://web/7"), 7) << reason;
        // Without an address nothing can be downloaded, so this 7 comes from the cache, where the
        // damaged file has been replaced.
        EXPECT_EQ(WidthAfterSetting("a", ""), 7) << reason;
    }
}

} // namespace
} // namespace Testing
