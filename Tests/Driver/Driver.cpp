/*
 * Turns lines of text into actions on the headless app and answers each with one line of JSON.
 * Execute splits off the first word, CommandNamed looks up its function, and that function checks
 * the arguments before it touches the driver. Functions report bad input by throwing, and Execute
 * makes an error answer of it, so the next line can still be carried out.
 */
#include "Tests/Driver/Driver.h"

#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Random.h"
#include "Platform/Engine/Scenes.h"
#include "Runtime/Launch.h"
#include "Tests/Driver/Monkey.h"

#include <nlohmann/json.hpp>

#include <cmath>

using namespace Platform;

namespace Testing {
namespace {

using Answer = nlohmann::ordered_json;
using Command = Answer (*)(Driver& driver, const QString& arguments);

Answer Done()
{
    // A list of name and value pairs becomes a JSON object, here one with the single member "ok".
    return {{"ok", true}};
}

/// None unless the text is exactly `count` numbers.
std::optional<std::vector<double>> ParseNumbers(const QString& text, std::size_t count)
{
    constexpr double largest = 1e9;
    std::vector<double> numbers;
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts)) {
        bool isNumber = false;
        numbers.push_back(word.toDouble(&isNumber));
        if (!isNumber || !(std::abs(numbers.back()) <= largest))
            return std::nullopt;
    }
    return numbers.size() == count ? std::optional(numbers) : std::nullopt;
}

Answer Wait(Driver& driver, const QString& arguments)
{
    const auto seconds = ParseNumbers(arguments, 1);
    // Zero is allowed, and draws no frame.
    if (!seconds || seconds->front() < 0)
        throw std::invalid_argument("Usage: wait SECONDS");
    // A stop ends it, as the app answers one at its next frame.
    for (auto frames = qRound64(seconds->front() / HeadlessPhone::frameSeconds); frames > 0 && !driver.HasQuit();
         --frames)
        driver.Frame();
    return Done();
}

Answer See(Driver& driver, const QString&)
{
    // One decimal is kept: 12.36 becomes 123.6, then 124, then 12.4.
    const auto tenths = [](double value) { return std::round(value * 10) / 10; };
    auto items = Answer::array();
    for (const auto& [name, text, rect, tappable, accessibleName] : driver.See()) {
        items.push_back({{"name", name.toStdString()},
                         {"text", text.toStdString()},
                         {"rect", {tenths(rect.x()), tenths(rect.y()), tenths(rect.width()), tenths(rect.height())}},
                         {"tappable", tappable}});
    }
    return {{"scene", Scenes::ActiveName().toStdString()}, {"items", items}};
}

Answer Tap(Driver& driver, const QString& arguments)
{
    if (arguments.isEmpty())
        throw std::invalid_argument("Usage: tap NAME, or tap X Y");
    // Exactly two numbers make a point, and anything else is taken as a name: "120 300" is a
    // point, "120" a name.
    if (const auto point = ParseNumbers(arguments, 2))
        driver.Tap(QPointF(point->at(0), point->at(1)));
    else
        driver.Tap(arguments);
    return Done();
}

Answer Drag(Driver& driver, const QString& arguments)
{
    const auto ends = ParseNumbers(arguments, 4);
    if (!ends)
        throw std::invalid_argument("Usage: drag X1 Y1 X2 Y2");
    driver.Drag({ends->at(0), ends->at(1)}, {ends->at(2), ends->at(3)});
    return Done();
}

Answer RunMonkey(Driver& driver, const QString& arguments)
{
    const auto actions = ParseNumbers(arguments, 1);
    if (!actions)
        throw std::invalid_argument("Usage: monkey ACTIONS");
    // The seed is drawn from the shared generator, so each monkey command also changes what that
    // generator gives next.
    Monkey monkey(driver, Random::Generator()());
    // The limit of 1e9 in ParseNumbers keeps the count within an int. A fraction is rounded up, so
    // 2.5 gives 3 actions, and a negative number gives none.
    for (int action = 0; action < actions->front() && !driver.HasQuit(); ++action)
        monkey.Act();
    return Done();
}

Answer TakeLog(Driver& driver, const QString&)
{
    auto lines = Answer::array();
    for (const auto& [level, text] : driver.TakeLog())
        lines.push_back({{"level", Log::LevelName(level).toStdString()}, {"text", text.toStdString()}});
    return {{"lines", lines}};
}

Answer Network(Driver&, const QString& state)
{
    if (state != "on" && state != "off")
        throw std::invalid_argument("Usage: network on, or network off");
    Device::SetOnline(state == "on");
    return Done();
}

// The table holds plain function pointers, which cannot carry a member to call. As a template
// argument, each operation gets a function of its own.
template <auto Operation>
Answer WithText(Driver& driver, const QString& text)
{
    (driver.*Operation)(text);
    return Done();
}

template <bool Paused>
Answer SetPaused(Driver& driver, const QString&)
{
    driver.SetPaused(Paused);
    return Done();
}

Answer Quit(Driver&, const QString&)
{
    // The driver has subscribed to this event itself, which is how HasQuit learns of the command.
    Engine::Current().QuitRequested.Raise();
    return Done();
}

Command CommandNamed(const QString& name)
{
    static const std::map<QString, Command> commands{
        {"wait", Wait},
        {"see", See},
        {"tap", Tap},
        {"drag", Drag},
        {"type", WithText<&Driver::Type>},
        {"monkey", RunMonkey},
        {"shot", WithText<&Driver::Shot>},
        {"log", TakeLog},
        {"pause", SetPaused<true>},
        {"resume", SetPaused<false>},
        {"network", Network},
        {"quit", Quit},
    };
    // Checked beforehand so that the answer names the unknown command, which the exception from at
    // would not.
    if (!commands.contains(name))
        throw std::invalid_argument("Unknown command: " + name.toStdString());
    return commands.at(name);
}

} // namespace

Driver::Driver(const PhoneSetup& setup, const ConfigOverrides& config) : HeadlessPhone(setup)
{
    // Subscribed before the launch, so that a request to quit made during it is not missed.
    Engine::Current().QuitRequested.Subscribe(this, [this] { hasQuit = true; });
    Vorlane::Launch(config);
}

std::string Driver::Execute(const QString& line)
{
    Answer answer;
    try {
        // The rest of the line is passed on unchanged after the first space: "tap 10 20" gives "10
        // 20", and a second space after "type" is part of the text.
        answer = CommandNamed(line.section(' ', 0, 0))(*this, line.section(' ', 1));
    } catch (const std::exception& error) {
        answer = {{"error", error.what()}};
    }
    // Line breaks inside texts are escaped, which keeps the answer on one line. Invalid UTF-8 is
    // replaced, as dump would otherwise throw here, outside the try block.
    return answer.dump(-1, ' ', false, Answer::error_handler_t::replace);
}

} // namespace Testing
