/*
 * Checks the mailto link that is handed to UrlOpener. The fixture starts the app at home and
 * records the link last opened, which the tests compare whole or read field by field.
 */
#include "Runtime/Misc/Utilities/SendMailCrossPlatform.h"
#include "Platform/Device/UrlOpener.h"
#include "Tests/Support/Journey.h"

#include <QUrlQuery>

using namespace Vorlane;
using testing::ContainsRegex;

namespace {

class SendMailCrossPlatformTest : public Testing::Journey {
protected:
    SendMailCrossPlatformTest()
    {
        StartAtHome();
        UrlOpener::Opened.Subscribe(AppOwner(), [this](const QString& url) { link = url; });
    }

    std::string Field(const QString& name) const
    {
        // Full decoding lets the expectations be written as plain text.
        return QUrlQuery(QUrl(link)).queryItemValue(name, QUrl::FullyDecoded).toStdString();
    }

    QString link;
};

TEST_F(SendMailCrossPlatformTest, NeitherTextsNorTheAddressCanAddFields)
{
    SendMailCrossPlatform::SendEmail("help@example.com?bcc=spy@example.com", "Q&A + more", "é\n");

    // The ? and = of the address are encoded, so the one real ? starts the query; é becomes its
    // two UTF-8 bytes.
    EXPECT_EQ(link, "mailto:help@example.com%3Fbcc%3Dspy@example.com?subject=Q%26A%20%2B%20more&body=%C3%A9%0A");
}

TEST_F(SendMailCrossPlatformTest, ADeletionRequestCarriesVersionTimeAndSupportReport)
{
    SendMailCrossPlatform::SendDataDeletionRequestEmail("help@example.com");

    EXPECT_THAT(Field("subject"), ContainsRegex(R"(Yatzy [0-9.]+\([0-9]+\))"));
    // The seconds and the offset from GMT are left open, so the match does not depend on the
    // machine's time zone.
    EXPECT_THAT(Field("body"), ContainsRegex("2026-03-05 14:07:[0-9]{2} GMT[+-][0-9]{2}:[0-9]{2}.*Support Number: "));
}

} // namespace
