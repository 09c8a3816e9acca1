#pragma once

#include "Tests/Driver/HeadlessPhone.h"

#include <map>
#include <string>

namespace Testing {

/// Remote-config keys and their texts, laid over the shipped defaults.
using ConfigOverrides = std::map<QString, QString>;

/// The whole app on a headless phone.
class Driver : public HeadlessPhone {
public:
    Driver(const PhoneSetup& setup, const ConfigOverrides& config);

    /// Carries out one command line and answers with one line of JSON.
    std::string Execute(const QString& line);
    bool HasQuit() const { return hasQuit; }

private:
    bool hasQuit = false;
};

} // namespace Testing
