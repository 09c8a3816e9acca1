#pragma once

#include "Platform/Device/Http.h"
#include "Runtime/Namespaces.h"

#include <QVariant>

#include <optional>
#include <stdexcept>
#include <vector>

namespace Vorlane {

enum class RequestType { GET, POST };

/// Named values, in the order in which they are sent.
using RequestParameters = std::vector<std::pair<QString, QVariant>>;

struct WebRequestOptions {
    /// The query.
    RequestParameters requestParameters = {};
    /// The body, even when it is empty.
    std::optional<QString> jsonData = {};
    /// The body when there is no JSON. Values other than integers and texts are left out.
    RequestParameters formData = {};
};

/// An operation was refused for lack of connectivity.
class NoInternetReachException : public std::runtime_error {
public:
    explicit NoInternetReachException(const QString& operation);

    QString targetOperation;
};

namespace WebRequestUtils {

/// Builds the request and logs its body; the caller adds headers and sends it.
HttpRequest CreateRequest(RequestType type, const QString& url, const WebRequestOptions& options = {});

/// Appends the parameters, percent-encoded, as the query.
QString AddUrlParameters(const QString& url, const RequestParameters& requestParams);

} // namespace WebRequestUtils
} // namespace Vorlane
