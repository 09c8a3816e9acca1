#pragma once

#include "Tests/Driver/Driver.h"
#include "Tests/Support/PhoneTest.h"

namespace Testing {

/// The whole app with the shipped content, played by taps.
class Journey : public PhoneTest {
protected:
    /// Starts the app as `setup` and `config` say. One that is running is closed first, as by its window.
    void Start();
    /// The same without the first-run tutorial and the prompts that come unasked, unless `config` names their keys,
    /// and waits for the home screen. Consent is given where it is asked for, and a game that the app goes straight
    /// back to, because it was left moments ago, is left for home.
    void StartAtHome();
    /// Closes the app as its window would; `PowerOff` kills it. Afterwards `setup.now` may be moved.
    void Close();

    /// Waits until the scene stands and has faded in.
    void WaitForScene(const QString& name);

    ConfigOverrides config;
};

} // namespace Testing
