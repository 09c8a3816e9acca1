#include "Tests/Support/EngineTest.h"

#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Templates.h"

using namespace Platform;

namespace Testing {

void EngineTest::Restart(std::optional<Clock::TimePoint> now)
{
    PowerOff();
    if (now)
        setup.now = now;
    phone = std::make_unique<HeadlessPhone>(setup);
}

Node* EngineTest::Build(const QString& qml)
{
    Template source(&Engine::Current().Qml());
    source.setData("import QtQuick; import QtQuick.Layouts; import Vorlane\n" + qml.toUtf8(), QUrl("qrc:/Test.qml"));
    if (source.isError())
        throw std::runtime_error(source.errorString().toStdString());
    return Instantiate(&source);
}

} // namespace Testing
