#pragma once

#include "Tests/Driver/HeadlessPhone.h"

#include <csignal>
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
    /// Also once a stop was asked for, which ends a `wait` or a `monkey` under way.
    bool HasQuit() const { return hasQuit || stopAsked != 0; }
    /// Asks the run to stop as closing the window does. Safe within a signal handler.
    static void AskToStop() { stopAsked = 1; }

private:
    bool hasQuit = false;
    static inline volatile std::sig_atomic_t stopAsked = 0;
};

} // namespace Testing
