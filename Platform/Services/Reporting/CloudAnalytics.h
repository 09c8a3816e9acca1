/*
 * Declares the interface through which the app sends events with typed parameters, user properties
 * and a user id to an analytics backend.
 */
#pragma once

#include <QString>

#include <memory>
#include <variant>
#include <vector>

namespace Platform {

struct AnalyticsParameter {
    QString name;
    std::variant<QString, qint64, double> value;
};

/// The cloud backend's analytics.
class CloudAnalytics {
public:
    /// Names that the backend defines.
    static constexpr auto loginEvent = "login";
    static constexpr auto signUpMethodProperty = "sign_up_method";

    static std::unique_ptr<CloudAnalytics> CreateLocal();
    // Virtual, because the pointer that CreateLocal hands out deletes the implementation through
    // this base class.
    virtual ~CloudAnalytics() = default;

    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(const QString& id) = 0;
    virtual void SetUserProperty(const QString& name, const QString& value) = 0;
    virtual void LogEvent(const QString& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

} // namespace Platform
