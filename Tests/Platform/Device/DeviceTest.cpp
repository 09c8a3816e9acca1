#include "Platform/Device/Device.h"

#include "Platform/Device/Preferences.h"
#include "Platform/Device/UrlOpener.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/PerRun.h"
#include "Tests/Support/StandInFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThread>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <condition_variable>
#include <mutex>

namespace Platform {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class DeviceTest : public testing::Test {
protected:
    DeviceTest() { Restart(); }

    void Restart()
    {
        EndRun();
        Log::Written.Subscribe(AppOwner(), [this](Log::Level level, const QString&) { levels.push_back(level); });
        Device::Start({.dataFolder = temporary.filePath("data"), .contentFolder = temporary.filePath("content")});
    }

    DeviceProfile LoadProfile(const QByteArray& json)
    {
        Device::Data().Write("device.json", json);
        return DeviceProfile::Load(Device::Data().PathOf("device.json"));
    }

    QTemporaryDir temporary;
    std::vector<Log::Level> levels;
};

TEST_F(DeviceTest, ProfileKeepsTheDefaultsOfFieldsItOmits)
{
    const DeviceProfile profile = LoadProfile(R"({"width": 800, "dpi": 320, "locale": "fr_CA", "online": false})");

    EXPECT_EQ(profile.PixelWidth(), 1600);
    EXPECT_EQ(profile.PixelHeight(), 1688);
    EXPECT_FALSE(profile.online);
    EXPECT_EQ(profile.LanguageName(), "French");
    EXPECT_EQ(profile.LocaleCountry(), "CA");
}

TEST_F(DeviceTest, BrokenProfileNamesTheFileAndTheFault)
{
    const std::pair<QByteArray, std::string> cases[] = {
        {"{\n\"width\": }", "line 2"},
        {"[]", "JSON object"},
        {R"({"widht": 400})", "\"widht\" is not a field"},
        {R"({"width": "wide"})", "\"width\" must be a whole number"},
        {R"({"height": 4294968000})", "\"height\" must be a whole number from"},
        {R"({"online": 1})", "true or false"},
        {R"({"height": 300, "safeTop": 150, "safeBottom": 150})", "whole screen"},
        {QByteArray(100'000, '['), "no lists"},
    };
    for (const auto& [json, fault] : cases)
        EXPECT_THAT([&] { LoadProfile(json); },
                    ThrowsMessage<FileError>(AllOf(HasSubstr("device.json"), HasSubstr(fault))));
}

TEST_F(DeviceTest, AProfileThatIsNoFileOrFarTooLargeIsRefusedUnread)
{
    for (const Testing::StandIn kind : EnumValues<Testing::StandIn>()) {
        SCOPED_TRACE(ToString(kind).toStdString());
        ASSERT_TRUE(Testing::PutStandIn(kind, Device::Data().PathOf("device.json")));
        EXPECT_THROW(std::ignore = DeviceProfile::Load(Device::Data().PathOf("device.json")), DamagedFile);
    }
}

TEST_F(DeviceTest, IdLastsForAnInstallation)
{
    const QString id = Device::Id();
    Restart();
    EXPECT_EQ(Device::Id(), id);

    QDir(Device::Data().Path()).removeRecursively();
    Restart();
    EXPECT_NE(Device::Id(), id);
}

TEST_F(DeviceTest, FilesAreReplacedWholeInFoldersMadeOnDemand)
{
    const Folder games = Device::Data().Subfolder("games");
    games.WriteText("solo/last..dat", "a much longer text");
    games.Write("solo/last..dat", "\xEF\xBB\xBF"
                                  "dé");

    EXPECT_EQ(games.ReadText("solo/last..dat"), "dé");
    EXPECT_EQ(games.Files(), QStringList{"solo/last..dat"});
    EXPECT_FALSE(games.Exists("solo"));
    EXPECT_THROW(games.Write("solo/last..dat/below", "x"), FileError);

    games.Remove("solo/last..dat");
    EXPECT_THROW(std::ignore = games.Read("solo/last..dat"), FileError);
}

TEST_F(DeviceTest, WritesLeftForLaterLandInTheirOrderBeforeAnyOtherUseOfFiles)
{
    const Folder data = Device::Data();
    std::vector<std::pair<std::string, bool>> failures;
    const auto failed = [&](const FileError& error) {
        failures.emplace_back(error.what(), QThread::currentThread() == QCoreApplication::instance()->thread());
    };
    for (const QByteArray& text : {"first", "second", "third"})
        data.WriteLater("scores", text, failed);
    EXPECT_EQ(data.Read("scores"), "third");
    data.WriteLater("scores", "later", failed);
    data.Write("scores", "at once");
    EXPECT_EQ(data.Read("scores"), "at once");
    data.WriteLater("new/entry", "x", failed);
    EXPECT_TRUE(data.Exists("new/entry"));

    data.WriteLater("new", "a folder has this name", failed);
    Folder::FinishWrites();
    EXPECT_THAT(failures, testing::IsEmpty()) << "A failure arrives through the event loop";
    QCoreApplication::processEvents();
    ASSERT_EQ(failures.size(), 1);
    EXPECT_THAT(failures[0].first, HasSubstr("a folder has its name"));
    EXPECT_TRUE(failures[0].second);
}

TEST_F(DeviceTest, AReadWaitsOnlyForTheWritesOfItsOwnFile)
{
    /// Holds the sync of a write until the test has read another file, so that a read that waited for it would only
    /// go on once the hold gives up.
    class HeldDisk : public DiskCalls {
    public:
        int Sync(int handle) override
        {
            std::unique_lock lock(mutex);
            released = read.wait_for(lock, std::chrono::seconds(20), [this] { return otherRead; });
            return DiskCalls::Sync(handle);
        }
        void Release()
        {
            const std::scoped_lock lock(mutex);
            otherRead = true;
            read.notify_all();
        }

        std::mutex mutex;
        std::condition_variable read;
        bool otherRead = false;
        bool released = true;
    };

    const Folder data = Device::Data();
    data.Write("settings", "kept");
    data.Write("games/first", "kept");
    HeldDisk held;
    Folder::UseDiskCalls(&held);
    const auto restored = qScopeGuard([] { Folder::UseDiskCalls(nullptr); });
    data.WriteLater("games/second", "new", [](const FileError&) {});

    EXPECT_EQ(data.Read("settings"), "kept");
    EXPECT_TRUE(data.Exists("games/first"));
    held.Release();
    EXPECT_EQ(data.Read("games/second"), "new");
    EXPECT_TRUE(held.released) << "The reads of other files waited for the write";
}

TEST_F(DeviceTest, WithoutAThreadWritesLeftForLaterAreMadeAtOnceAndStillFailThroughTheEventLoop)
{
    const Folder data = Device::Data();
    Folder::RefuseThreads();
    QStringList failures;
    const auto failed = [&](const FileError& error) { failures.append(error.what()); };
    data.WriteLater("scores", "first", failed);
    data.WriteLater("scores", "second", failed);
    EXPECT_EQ(data.Read("scores"), "second");
    data.WriteLater("scores/x", "a file has the name of its folder", failed);
    Folder::SyncWrittenFiles();
    EXPECT_TRUE(failures.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(failures.size(), 1);
}

TEST_F(DeviceTest, WhatIsNoFileThatCouldHoldARecordIsRefusedUnreadAndSetAside)
{
    const Folder data = Device::Data();
    for (const Testing::StandIn kind : EnumValues<Testing::StandIn>()) {
        SCOPED_TRACE(ToString(kind).toStdString());
        ASSERT_TRUE(Testing::PutStandIn(kind, data.PathOf("record")));
        EXPECT_THROW(std::ignore = data.Read("record", Folder::largestRecord), DamagedFile);
        data.SetAside("record");
        EXPECT_TRUE(Testing::HoldsStandIn(kind, data.PathOf("record.damaged")));
        EXPECT_FALSE(data.Exists("record"));

        // The preferences start afresh, and their next file is an ordinary one.
        ASSERT_TRUE(Testing::PutStandIn(kind, data.PathOf("preferences.json")));
        Restart();
        EXPECT_TRUE(Preferences::WereLost());
        EXPECT_TRUE(Testing::HoldsStandIn(kind, data.PathOf("preferences.json.damaged")));
        Preferences::SetInt("level", 4);
        Restart();
        EXPECT_EQ(Preferences::GetInt("level"), 4);
    }
    QDir().mkdir(data.PathOf("folder"));
    EXPECT_FALSE(data.Exists("folder"));
    EXPECT_THAT([&] { std::ignore = data.Read("folder"); },
                ThrowsMessage<FileError>(HasSubstr("a folder has its name")));
}

TEST_F(DeviceTest, AWrittenFileHasTheModeOfAnOrdinaryOneOrKeepsItsOwn)
{
    const Folder data = Device::Data();
    const auto modeOf = [&](const QString& name) {
        struct stat status{};
        ::stat(QFile::encodeName(data.PathOf(name)).constData(), &status);
        return status.st_mode & 0777;
    };
    const mode_t mask = ::umask(0);
    ::umask(mask);

    data.Write("bundle", "x");
    EXPECT_EQ(modeOf("bundle"), 0666 & ~mask);
    ::chmod(QFile::encodeName(data.PathOf("bundle")).constData(), 0700);
    data.Write("bundle", "y");
    EXPECT_EQ(modeOf("bundle"), 0700);
}

TEST_F(DeviceTest, NameNeverLeavesItsFolder)
{
    const QString outside = temporary.filePath("outside");
    for (const QString& name : QStringList{"../outside", "a/../../outside", "..\\outside", outside, "..", ""})
        EXPECT_THROW(Device::Data().Write(name, "x"), FileError) << name.toStdString();
    EXPECT_FALSE(QFile::exists(outside));
}

TEST_F(DeviceTest, PreferencesSurviveARestartWithTheirKinds)
{
    Preferences::SetInt("level", -3);
    Preferences::SetString("name", "Zoë \"7\"");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    Restart();

    EXPECT_EQ(Preferences::GetInt("level"), -3);
    EXPECT_EQ(Preferences::GetString("name"), "Zoë \"7\"");
    EXPECT_EQ(Preferences::GetInt("name", 9), 9);
    EXPECT_EQ(Preferences::GetString("level", "none"), "none");
    EXPECT_FALSE(Preferences::HasKey("gone"));
}

TEST_F(DeviceTest, PreferencesOutliveADamagedOrUnwritableFile)
{
    Device::Data().Write("preferences.json", "{\"level\": ");
    EXPECT_FALSE(Preferences::HasKey("level"));
    EXPECT_EQ(Device::Data().ReadText("preferences.json.damaged"), "{\"level\": ");

    Device::Data().Remove("preferences.json");
    const QString blocker = Device::Data().PathOf("preferences.json");
    QDir().mkdir(blocker);
    Preferences::SetInt("level", 2);
    EXPECT_EQ(Preferences::GetInt("level"), 2);
    EXPECT_EQ(levels, (std::vector{Log::Level::Warning, Log::Level::Error}));

    QDir().rmdir(blocker);
    Preferences::SetInt("level", 2);
    Restart();
    EXPECT_EQ(Preferences::GetInt("level"), 2);
}

TEST_F(DeviceTest, PreferencesTellWhetherTheirFileWasLost)
{
    Preferences::SetString("name", "Ann");
    const QByteArray whole = Device::Data().Read("preferences.json");
    const std::vector<std::pair<QByteArray, bool>> cases{
        {whole, false},
        {R"({"name": "Ann"})", false}, // As older builds wrote it.
        {QByteArray(whole).replace("Ann", "Anne"), true},
        {QByteArray(whole).replace("#sha256", "#sHa256"), true},
        {whole + "}", true},
        {whole.left(whole.size() / 2), true},
        {"", true},
    };
    for (const auto& [bytes, lost] : cases) {
        Device::Data().Write("preferences.json", bytes);
        Restart();
        EXPECT_EQ(Preferences::WereLost(), lost) << bytes.toStdString();
        EXPECT_EQ(Preferences::GetString("name"), lost ? "" : "Ann") << bytes.toStdString();
    }
    Device::Data().Remove("preferences.json");
    Restart();
    EXPECT_FALSE(Preferences::WereLost()) << "A first start has nothing to lose";
}

TEST_F(DeviceTest, OnlyWebMailAndStoreLinksOpen)
{
    QStringList opened;
    UrlOpener::Opened.Subscribe(AppOwner(), [&](const QString& url) { opened.append(url); });
    const QStringList allowed = {"https://example.com/a?b=c", "HTTP://example.com", "mailto:a@example.com?body=a%20b",
                                 "market://details?id=com.example"};

    for (const QString& url : allowed)
        EXPECT_TRUE(UrlOpener::Open(url));
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "/bin/sh", "--help", "https:", ""})
        EXPECT_FALSE(UrlOpener::Open(url)) << url;
    EXPECT_EQ(opened, allowed);
}

} // namespace
} // namespace Platform
