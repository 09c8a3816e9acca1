/*
 * Checks how a request is put together: the query follows the given order, and JSON goes before a
 * form as the body.
 */
#include "Runtime/Bridges/Iubenda/WebRequestUtils.h"
#include "Tests/Support/EngineTest.h"

using namespace Vorlane;
using WebRequestUtils::CreateRequest;

namespace {

using WebRequestUtilsTest = Testing::EngineTest;

TEST_F(WebRequestUtilsTest, TheQueryKeepsItsOrderAndIsEncoded)
{
    EXPECT_EQ(CreateRequest(RequestType::GET, "A").url, "A");
    // The &, = and # inside the value are encoded, so they cannot begin another parameter or a
    // fragment.
    EXPECT_EQ(CreateRequest(RequestType::GET, "A", {.requestParameters = {{"limit", 5}, {"i d", "x&admin=1#"}}}).url,
              "A?limit=5&i%20d=x%26admin%3D1%23");
}

TEST_F(WebRequestUtilsTest, JsonIsTheBodyEvenWhenEmptyOtherwiseTheForm)
{
    // Of these only the whole number and the text reach the body. The fraction and the empty value
    // are left out.
    const RequestParameters form{{"age", 7}, {"height", 1.3}, {"none", {}}, {"name", "A&B"}};

    const HttpRequest json = CreateRequest(RequestType::POST, "A", {.jsonData = "", .formData = form});
    EXPECT_EQ(json.method, HttpMethod::Post);
    EXPECT_EQ(json.body, "");
    EXPECT_EQ(json.headers.at("Content-Type"), "application/json");

    EXPECT_EQ(CreateRequest(RequestType::POST, "A", {.formData = form}).body, "age=7&name=A%26B");
}

} // namespace
