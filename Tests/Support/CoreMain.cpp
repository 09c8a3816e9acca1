#include "Platform/Engine/Log.h"
#include "Platform/Engine/PerRun.h"

#include <QObject>
#include <gmock/gmock.h>

namespace {

/// Each test is a run of its own, and fails on an error or an exception in the log.
class RunPerTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& /*test*/) override
    {
        using Platform::Log::Level;
        Platform::Log::Written.Subscribe(&owner, [](Level level, const QString& text) {
            if (level == Level::Error || level == Level::Exception)
                ADD_FAILURE() << "Logged: " << text.toStdString();
        });
    }

    void OnTestEnd(const testing::TestInfo& /*test*/) override
    {
        Platform::Log::Written.Unsubscribe(&owner);
        Platform::EndRun();
    }

    QObject owner;
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new RunPerTest);
    return RUN_ALL_TESTS();
}
