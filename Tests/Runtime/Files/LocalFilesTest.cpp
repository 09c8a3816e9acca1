/*
 * Follows local files from plain text in each storage place, through the cipher and encrypted
 * JSON, to records that save themselves. An ObjectLocalFile loads or creates an instance, and the
 * instance's Save writes it back to that file. A Save that cannot write throws, unless the record
 * tolerates save errors; then it waits for the end of the frame, and reads already answer with it.
 * Damaged files are moved to a ".damaged" name, while a file that merely could not be opened is
 * left where it is.
 */
#include "Runtime/Files/JsonObjectLocalFile.h"
#include "Runtime/Files/LocalFileSettings.h"
#include "Runtime/Files/RijndaelManagedEncryption.h"
#include "Runtime/Files/SaveJournal.h"
#include "Runtime/Files/SaveableUserProperty.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/StandInFiles.h"

#include <QDir>
#include <QFileInfo>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Vorlane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Records when its hooks run. The list of calls is not among the recorded fields, so it is never
// written and starts empty in a loaded instance.
struct Diary : SaveableUserProperty<Diary> {
    QString entry;
    QStringList calls;

    // Changes the entry, so that the stored text shows that the hook ran before the bytes were
    // made.
    void OnBeforeSave() override { entry = entry.trimmed(); }
    void Sync(bool) override { calls << "sync"; }
    void OnAfterSave() override { calls << "after"; }

    RECORD_FIELDS(entry, objectFile)
};

/// Counts how often its bytes are made.
struct Tally : SaveableUserProperty<Tally> {
    int count = 0;
    static inline int made = 0;

    // Written out by hand in place of RECORD_FIELDS so that each pass over the fields can be
    // counted. The counter is static because the instances come and go.
    void ListFields(auto& fields)
    {
        ++made;
        fields(FIELDS(count, objectFile));
    }
};

// Has other fields than Diary, so that a Diary file can be read as the wrong type.
struct Ledger : SaveableUserProperty<Ledger> {
    RECORD_FIELDS(objectFile)
};

class LocalFilesTest : public Testing::EngineTest {
protected:
    // Works on an instance of its own, so a test that holds the same file open keeps its instance
    // unchanged.
    static void WriteDiary(const QString& entry)
    {
        ObjectLocalFile<Diary> file("Diary");
        file.Create();
        file.instance->entry = entry;
        file.instance->Save();
    }

    static QString ReadDiary(const QString& name = "Diary")
    {
        ObjectLocalFile<Diary> file(name);
        return file.Load() ? file.instance->entry : "(none)";
    }
};

TEST_F(LocalFilesTest, FindsTextInEachPlace)
{
    using enum InternalFileLocation;
    Device::Data().WriteText("notes/a.txt", "saved");
    // A remote value counts as existing even when its key is unknown, and then reads as empty
    // text. That is why the loop over missing files leaves this place out.
    const std::tuple<InternalFileLocation, const char*, const char*> cases[] = {
        {PersistentDataPath, "notes/a.txt", "saved"},
        {StreamingAssets, "Languages/VLlocalization_en.json", "VL_"},
        {Resources, "Settings/GameSettings.txt", "gameName"},
        {RemoteConfigValue, "NO_SUCH_KEY", ""},
    };
    for (const auto& [location, name, text] : cases) {
        EXPECT_TRUE(SimpleLocalFile(location, name).Exists()) << name;
        EXPECT_TRUE(SimpleLocalFile(location, name).ReadAlltext().contains(text)) << name;
    }

    for (const InternalFileLocation location : {PersistentDataPath, StreamingAssets, Resources}) {
        EXPECT_FALSE(SimpleLocalFile(location, "missing.txt").Exists());
        EXPECT_THROW(SimpleLocalFile(location, "missing.txt").ReadAlltext(), FileError);
        // A name that climbs out of its place or starts at the root is refused as soon as the path
        // is worked out, before any file is touched.
        EXPECT_THROW(SimpleLocalFile(location, "../outside").GetAbsolutePath(), FileError);
        EXPECT_THROW(SimpleLocalFile(location, "/outside").GetAbsolutePath(), FileError);
    }
}

TEST_F(LocalFilesTest, TheCipherMatchesAKnownAnswer)
{
    using Cipher = RijndaelManagedEncryption;
    LocalFileSettings::Edit().Inputkey = "00000000-0000-0000-0000-000000000000";
    const QString salt(31, 'a');

    EXPECT_EQ(Cipher::EncryptRijndael("{}", salt), "1/ABySafVX8d+MUYEqkiiw==");
    // White space after the base64 text is ignored. A wrong salt, on the other hand, has to end in
    // an error and not in garbled text.
    EXPECT_EQ(Cipher::DecryptRijndael("1/ABySafVX8d+MUYEqkiiw== \n", salt), "{}");
    EXPECT_THROW(Cipher::DecryptRijndael("1/ABySafVX8d+MUYEqkiiw==", "pepper"), DataError);
    EXPECT_THAT([&] { Cipher::DecryptRijndael("abc", salt); }, ThrowsMessage<DataError>(HasSubstr("not base64")));
    EXPECT_THAT([&] { Cipher::DecryptRijndael("", salt); },
                ThrowsMessage<std::invalid_argument>(HasSubstr("cipherText")));
}

TEST_F(LocalFilesTest, AJsonFileIsEncryptedAndKeptAsideWhenDamaged)
{
    const JsonObjectLocalFile<std::vector<QString>> file("Games/Last.dat", true);
    EXPECT_THROW(file.Load(), FileError);

    file.Save({"één", "two"});
    EXPECT_TRUE(RijndaelManagedEncryption::IsBase64String(file.ReadAlltext()));
    EXPECT_THAT(file.Load(), ElementsAre("één", "two"));

    Device::Data().Write("Games/Last.dat", "torn!");
    EXPECT_THROW(file.Load(), DataError);
    // The failed load has already moved the file aside, so there is nothing left here to delete,
    // and the damaged copy must stay.
    file.DeleteLocalFile();
    EXPECT_THAT(Device::Data().Subfolder("Games").Files(), ElementsAre("Last.dat.damaged"));
}

TEST_F(LocalFilesTest, ARecordRunsItsHooksAroundTheWrite)
{
    ObjectLocalFile<Diary> file("Diary");
    EXPECT_TRUE(file.LoadOrCreate());
    // LoadOrCreate makes the instance in memory only; the file appears with the first save.
    EXPECT_FALSE(file.Exists());

    file.instance->entry = " Rain ";
    file.instance->Save(false, true);
    file.instance->Save(true, true);
    // The first save was told not to sync, so it only ends with "after". The second one syncs
    // before its "after".
    EXPECT_THAT(file.instance->calls, ElementsAre("after", "sync", "after"));
    EXPECT_EQ(ReadDiary(), "Rain");

    file.DeleteLocalFile();
    Folder::FinishWrites(); // The removal lands on the writing thread.
    // A folder in the file's place makes the write fail.
    QDir().mkdir(file.GetAbsolutePath());
    ExpectLog("Diary");
    EXPECT_THROW(file.instance->Save(true, true), FileError);
    // Still the three calls from before: after a failed write neither Sync nor OnAfterSave may
    // run.
    EXPECT_EQ(file.instance->calls.size(), 3);
}

TEST_F(LocalFilesTest, ARecordSavesToTheFileItCameFromWhateverThatSays)
{
    WriteDiary("Original");
    // The copied bytes still name "Diary" as their file, since objectFile is stored with the
    // record. The save below must not follow that name, or it would overwrite the original.
    Device::Data().Write("Copy", Device::Data().Read("Diary"));

    ObjectLocalFile<Diary> copy("Copy");
    ASSERT_TRUE(copy.Load());
    copy.instance->entry = "Changed";
    copy.instance->Save();

    EXPECT_EQ(ReadDiary(), "Original");
    EXPECT_EQ(ReadDiary("Copy"), "Changed");
}

TEST_F(LocalFilesTest, ADamagedRecordIsKeptAsideAndLeavesTheInstance)
{
    WriteDiary("Sun");
    const QByteArray whole = Device::Data().Read("Diary");
    ObjectLocalFile<Diary> file("Diary");
    ASSERT_TRUE(file.Load());

    ExpectLog("created exception");
    ExpectLog("The object stream cannot be read");
    EXPECT_FALSE(ObjectLocalFile<Ledger>("Diary").Load());
    // One byte short and nothing at all are both damage. Each load has to fail without touching
    // the instance that was loaded before.
    for (const QByteArray& damaged : {whole.chopped(1), QByteArray()}) {
        Device::Data().Write("Diary", damaged);
        EXPECT_FALSE(file.Load());
        EXPECT_EQ(file.instance->entry, "Sun");
    }
    // The empty file of the second round did not replace the copy kept in the first, which still
    // has something in it.
    EXPECT_EQ(Device::Data().Read("Diary.damaged"), whole.chopped(1));
}

TEST_F(LocalFilesTest, WhatIsNoFileThatCouldHoldARecordIsSetAsideUnreadAndTheRecordStartsAfresh)
{
    const JsonObjectLocalFile<std::vector<QString>> list("Games/Last.dat", true);
    ExpectLog("created exception");
    ExpectLog("no regular file");
    ExpectLog("more than such a file ever does");
    for (const Testing::StandIn kind : EnumValues<Testing::StandIn>()) {
        SCOPED_TRACE(ToString(kind).toStdString());
        ASSERT_TRUE(Testing::PutStandIn(kind, Device::Data().PathOf("Diary")));
        ObjectLocalFile<Diary> file("Diary");
        EXPECT_TRUE(file.LoadOrCreate());
        EXPECT_TRUE(Testing::HoldsStandIn(kind, Device::Data().PathOf("Diary.damaged")));
        file.instance->entry = "Fresh";
        file.instance->Save();
        EXPECT_EQ(ReadDiary(), "Fresh");

        ASSERT_TRUE(Testing::PutStandIn(kind, list.GetAbsolutePath()));
        EXPECT_TRUE(list.Exists());
        EXPECT_THROW(list.Load(), DamagedFile);
        EXPECT_TRUE(Testing::HoldsStandIn(kind, list.GetAbsolutePath() + ".damaged"));
        list.Save(std::vector<QString>{"fresh"});
        EXPECT_THAT(list.Load(), ElementsAre("fresh"));
    }
}

// UndefinedBehaviorSanitizer checks a vtable that it has not met before by writing it into a pipe. Without file handles
// it cannot, and it reports every object of a new type as broken; so this one is left out of that build.
#if !__has_feature(undefined_behavior_sanitizer)
/// While it lives no file can be opened, not even by root.
class NoFileHandles {
public:
    // Only the soft limit drops to zero. The hard limit is kept, since a process without
    // privileges could not raise it again and the destructor could not restore the old value.
    // Handles that are already open go on working.
    NoFileHandles()
    {
        getrlimit(RLIMIT_NOFILE, &previous);
        const rlimit none{0, previous.rlim_max};
        setrlimit(RLIMIT_NOFILE, &none);
    }
    ~NoFileHandles() { setrlimit(RLIMIT_NOFILE, &previous); }

private:
    rlimit previous{};
};

TEST_F(LocalFilesTest, AFileThatFailedToOpenIsNotOverwritten)
{
    WriteDiary("Precious");
    ObjectLocalFile<Diary> file("Diary");
    ExpectLog("Too many open files");
    {
        const NoFileHandles noFileHandles;
        // Answers true with a fresh instance, although the old file is still there unread. The
        // instance has to remember this, or its next save would wipe the file.
        EXPECT_TRUE(file.LoadOrCreate());
    }
    // As any save that fails, so that nothing goes on as if it were written.
    ExpectLog("it is not overwritten, since it could not be read");
    EXPECT_THROW(file.instance->Save(), FileError);

    // The new run reads the file again from the disk, which shows that the refused save left it
    // alone.
    Restart();
    EXPECT_EQ(ReadDiary(), "Precious");
}
#endif

TEST_F(LocalFilesTest, ARecordThatGoesOnWithoutItsFileIsWrittenOnceAtTheEndOfTheFrame)
{
    ObjectLocalFile<Diary> file("Diary");
    file.Create();
    file.toleratesSaveErrors = true;
    file.instance->objectFile.toleratesSaveErrors = true;
    for (const QString entry : {"Rain", "Sun", "Snow"}) {
        file.instance->entry = entry;
        file.instance->Save();
    }
    // QFileInfo looks at the disk itself, while Exists and ReadDiary below also take the waiting
    // save into account.
    EXPECT_FALSE(QFileInfo::exists(file.GetAbsolutePath())) << "Nothing is written before the frame ends";
    EXPECT_TRUE(file.Exists());
    EXPECT_EQ(ReadDiary(), "Snow") << "The app reads what it saved at once";
    Frames(1);
    EXPECT_EQ(ReadDiary(), "Snow");
    ASSERT_TRUE(QFileInfo::exists(file.GetAbsolutePath()));

    // A file deleted within the frame stays deleted.
    file.instance->entry = "Fog";
    file.instance->Save();
    file.DeleteLocalFile();
    Frames(1);
    EXPECT_FALSE(file.Exists());

    // A paused app ends no frame, and may be killed at any moment: the pause writes it.
    file.instance->entry = "Mist";
    file.instance->Save();
    Phone().SetPaused(true);
    EXPECT_TRUE(Device::Data().Read("Diary").contains("Mist"));
    Phone().SetPaused(false);

    // What the last frame of a run saved is not lost.
    file.instance->entry = "Hail";
    file.instance->Save();
    Restart();
    EXPECT_EQ(ReadDiary(), "Hail");
}

TEST_F(LocalFilesTest, ARecordSavedSeveralTimesInAFrameIsMadeIntoBytesOnceAsItStandsAtTheEnd)
{
    // Answers -1 when there is no file, which a count of 0 could not be told from.
    const auto read = [] {
        ObjectLocalFile<Tally> stored("Tally");
        return stored.Load() ? stored.instance->count : -1;
    };
    // Each way in which the saves of a frame are handed over, with what must have landed once it has.
    const std::vector<std::pair<const char*, std::function<void(const std::function<void()>&)>>> handovers{
        {"the end of the frame",
         [this](const auto& saves) {
             saves();
             Frames(1);
         }},
        {"a change saved together", [](const auto& saves) { SaveJournal::instance().SaveTogether(saves); }},
        {"a pause",
         [this](const auto& saves) {
             saves();
             Phone().SetPaused(true);
             Phone().SetPaused(false);
         }},
        {"the end of the run",
         [this](const auto& saves) {
             saves();
             Restart();
         }},
    };
    EXPECT_EQ(read(), -1);
    int expected = 0;
    for (const auto& [moment, handOver] : handovers) {
        SCOPED_TRACE(moment);
        ObjectLocalFile<Tally> file("Tally");
        file.LoadOrCreate();
        file.instance->objectFile.toleratesSaveErrors = true;
        Tally* tally = file.instance;
        // Taken after the load and compared before the next read, so that only the saves in
        // between are counted.
        const int madeBefore = Tally::made;
        handOver([&] {
            for (int save = 0; save < 3; ++save) {
                ++tally->count;
                tally->Save();
            }
            // Changed after the last save and not saved again. The count goes 1, 2, 3 and then 4,
            // and 4 must be written, because the bytes are made only at the handover. Each round
            // loads the last result, so the files hold 4, 8, 12 and 16.
            ++tally->count;
        });
        expected += 4;
        EXPECT_EQ(Tally::made - madeBefore, 1);
        // The writing happens on another thread, so the test waits for it before it looks at the
        // file.
        Folder::FinishWrites();
        EXPECT_EQ(read(), expected) << "It is written as it stands when its bytes are made";
    }
}

TEST_F(LocalFilesTest, AProcessKilledWhileSavingLeavesTheOldFile)
{
    WriteDiary("Old");
    const pid_t child = fork();
    if (child == 0) {
        // The system raises this signal in the middle of the write, when the file outgrows the limit.
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        // The entry is twice as long as the limit, so the write is cut off partway. The handler
        // then kills the process at that very point, without any clean-up.
        const rlimit small{50'000, 50'000};
        setrlimit(RLIMIT_FSIZE, &small);
        WriteDiary(QString(100'000, 'x'));
        // Leaves at once if the kill did not come, so that the child runs neither the remaining
        // tests nor the exit handlers it shares with the parent.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);

    // Makes sure that the child really died in the write. A normal exit would mean that the limit
    // was never reached and the next check proves nothing.
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(ReadDiary(), "Old");
}

} // namespace
} // namespace Vorlane
