/*
 * Assembles an HttpRequest from a method, an address and WebRequestOptions. The query goes into
 * the url, and the body is either the JSON text or the encoded form fields; query and form pass
 * through the same percent-encoding.
 */
#include "Runtime/Bridges/Iubenda/WebRequestUtils.h"

#include "Runtime/Debug/Debug.h"

#include <QUrl>

namespace Vorlane {

NoInternetReachException::NoInternetReachException(const QString& operation)
    : std::runtime_error(Format("Trying to {0} when not connected to internet.", operation).toStdString()),
      targetOperation(operation)
{
}

namespace WebRequestUtils {
namespace {

QByteArray Encode(const RequestParameters& parameters)
{
    // Names and values are encoded before joining, so a '&' or '=' inside a value cannot split a
    // pair: id "a&b" and limit 5 give id=a%26b&limit=5.
    QByteArrayList pairs;
    for (const auto& [name, value] : parameters)
        pairs.append(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value.toString()));
    return pairs.join('&');
}

QByteArray EncodeForm(RequestParameters fields)
{
    // The type decides, not the content: a bool, a double or a 64-bit integer is dropped, while an
    // empty text stays as "name=".
    std::erase_if(fields, [](const auto& field) {
        return field.second.typeId() != QMetaType::Int && field.second.typeId() != QMetaType::QString;
    });
    return Encode(fields);
}

} // namespace

HttpRequest CreateRequest(RequestType type, const QString& url, const WebRequestOptions& options)
{
    HttpRequest request{.url = AddUrlParameters(url, options.requestParameters),
                        .method = type == RequestType::POST ? HttpMethod::Post : HttpMethod::Get};
    // JSON wins over formData, which is then ignored, and only this branch sets a content type.
    if (options.jsonData) {
        request.body = options.jsonData->toUtf8();
        request.headers["Content-Type"] = "application/json";
    } else {
        request.body = EncodeForm(options.formData);
    }

    if (!request.body.isEmpty())
        Debug::Log(request.body);
    return request;
}

QString AddUrlParameters(const QString& url, const RequestParameters& requestParams)
{
    return requestParams.empty() ? url : url + '?' + Encode(requestParams);
}

} // namespace WebRequestUtils
} // namespace Vorlane
