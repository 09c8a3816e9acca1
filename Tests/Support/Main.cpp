/*
 * Runs the tests under one offscreen Qt application and ends the engine's run after each of them.
 */
#include "Platform/Engine/PerRun.h"

#include <QGuiApplication>
#include <gmock/gmock.h>

namespace {

class RunPerTest : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { Platform::EndRun(); }
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    // The list of listeners takes ownership and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new RunPerTest);

    // Qt chooses its platform plugin while the application is constructed, so this has to come
    // first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
