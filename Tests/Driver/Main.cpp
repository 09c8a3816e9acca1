/*
 * Turns command-line options into a phone setup and config overrides, builds a driver from them,
 * and then answers each line of standard input with one result on standard output. The end of the
 * input, a signal and a quit command all leave the same loop and reach the same final quit. An
 * exception instead ends the run with a JSON error and a failing exit code.
 */
#include "Tests/Driver/Driver.h"

#include <QCommandLineParser>
#include <QDateTime>
#include <QGuiApplication>
#include <nlohmann/json.hpp>

#include <csignal>
#include <fstream>
#include <iostream>

#include <unistd.h>

using namespace Testing;

namespace {

PhoneSetup ReadSetup(const QCommandLineParser& options)
{
    PhoneSetup setup{.dataFolder = options.value("data")};
    if (setup.dataFolder.isEmpty())
        throw std::invalid_argument("--data is required");
    if (options.isSet("device"))
        setup.profile = Platform::DeviceProfile::Load(options.value("device"));
    if (options.isSet("now")) {
        // A time without a zone is read as local time; the conversion below turns it into
        // milliseconds since the epoch in UTC.
        const auto now = QDateTime::fromString(options.value("now"), Qt::ISODate);
        if (!now.isValid())
            throw std::invalid_argument("--now takes a date such as 2026-03-05T14:07:09");
        setup.now = Platform::Clock::TimePoint(std::chrono::milliseconds(now.toMSecsSinceEpoch()));
    }
    if (options.isSet("seed")) {
        bool isNumber = false;
        // Text that is no number also converts to 0, so only the flag tells it from a real seed of
        // 0.
        setup.seed = options.value("seed").toULongLong(&isNumber);
        if (!isNumber)
            throw std::invalid_argument("--seed takes a whole number");
    }
    return setup;
}

/// As the app's window does, SIGINT and SIGTERM pause the app and then quit it. Closing the input ends the wait for the
/// next command, even one that has only just begun.
void QuitOnSignals()
{
    // Zeroed flags leave out SA_RESTART, so a blocked read is interrupted rather than resumed. The
    // handler can run in the middle of other code and must keep to async-signal-safe calls such as
    // close.
    struct sigaction quit = {};
    quit.sa_handler = [](int) {
        Driver::AskToStop();
        close(STDIN_FILENO);
    };
    sigemptyset(&quit.sa_mask);
    for (const int signal : {SIGINT, SIGTERM})
        sigaction(signal, &quit, nullptr);
}

ConfigOverrides ReadConfig(const QString& path)
{
    // Parsing without exceptions yields a discarded value on failure, which is no object either,
    // so a missing file, broken JSON and an array all end in the error below.
    const auto keys = nlohmann::ordered_json::parse(std::ifstream(path.toStdString()), nullptr, false);
    if (!keys.is_object())
        throw std::invalid_argument(path.toStdString() + " does not hold a JSON object");
    ConfigOverrides config;
    // Strings lose their quotes and the rest stays JSON text: "on" becomes on, 5 becomes 5 and
    // [1,2] stays [1,2].
    for (const auto& [key, value] : keys.items())
        config[key.c_str()] = QString::fromStdString(value.is_string() ? value.get<std::string>() : value.dump());
    return config;
}

} // namespace

int main(int argc, char** argv)
{
    // Must precede the application object, which picks its platform plugin when constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);

    QCommandLineParser options;
    options.setApplicationDescription("Plays Yatzy without a display. Reads one command a line: wait SECONDS, see, "
                                      "tap NAME, tap X Y, drag X1 Y1 X2 Y2, type TEXT, shot FILE, log, pause, resume, "
                                      "network on, network off, monkey ACTIONS, quit.");
    options.addHelpOption();
    options.addOptions({
        {"data", "The folder of the saved data.", "DIR"},
        {"device", "A device profile.", "FILE"},
        {"now", "The local time at the start.", "TIME"},
        {"seed", "Makes everything random repeatable.", "N"},
        {"config", "A JSON object laid over the shipped remote-config defaults.", "FILE"},
    });
    options.process(application);

    try {
        Driver driver(ReadSetup(options),
                      options.isSet("config") ? ReadConfig(options.value("config")) : ConfigOverrides{});
        QuitOnSignals();
        // Checking for a quit first avoids waiting for another line after it. The flush lets a
        // caller on a pipe read each answer before sending the next command.
        for (std::string line; !driver.HasQuit() && std::getline(std::cin, line);)
            std::cout << driver.Execute(QString::fromStdString(line).trimmed()) << '\n' << std::flush;
        driver.Quit();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cout << nlohmann::json{{"error", error.what()}} << '\n';
        return EXIT_FAILURE;
    }
}
