/*
 * Tests the cloud services that run against a store on the device: documents, files and push
 * messages, and the LocalStore beneath them. Content published through the fixture plays the
 * server's side, Document and its calls the client's, and Restart ends the run and begins another,
 * which shows what was really stored. Most document tests sign in first, since requests are
 * refused without it. The last tests hand the store damaged or half-written files, or a disk that
 * takes no more.
 */
#include "Platform/Services/Cloud/Cloud.h"
#include "Platform/Services/Cloud/CloudError.h"
#include "Platform/Services/Cloud/DocumentDatabase.h"
#include "Platform/Services/Cloud/FileStore.h"
#include "Platform/Services/Cloud/LocalPushMessaging.h"
#include "Platform/Services/Local/LocalStore.h"
#include "Platform/Services/Services.h"
#include "Tests/Support/ServiceTest.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <sys/resource.h>

#include <csignal>

namespace Platform {
namespace {

using Code = CloudError::Code;
using testing::ElementsAre;

class LocalCloudTest : public Testing::ServiceTest {
protected:
    // Looked up at each call instead of being kept, so a test does not use a project from before a
    // Restart.
    static CloudProject& Project() { return Services::Get<Cloud>().DefaultProject(); }
    static DocumentReference Document(const QString& path) { return Project().Documents().DocumentAt(path); }

    void SignIn() { Await(Project().SignInAnonymously()); }
    QString Read(const QString& path) { return Await(Document(path).Get()).json; }

    QStringList Ids(const Task<std::vector<DocumentSnapshot>>& listing)
    {
        QStringList ids;
        for (const DocumentSnapshot& document : Await(listing))
            ids.append(document.reference.Id());
        return ids;
    }

    // Runs a request and returns the code of its CloudError, or nothing if it succeeded. The
    // error's text is allowed in the log, since the failure is wanted; other exceptions pass
    // through and fail the test.
    template <class T>
    std::optional<Code> FailureOf(const Task<T>& request)
    {
        try {
            Await(request);
        } catch (const CloudError& error) {
            AllowLog(error.what());
            return error.code;
        }
        return std::nullopt;
    }
};

TEST_F(LocalCloudTest, WritesReplaceMergeOrUpdateAndOutlastTheRun)
{
    SignIn();
    // The quote and the semicolons are part of the id and must reach the store as plain text.
    const QString path = "users/x'); DROP TABLE documents; --";
    Await(Document(path).Set(RawJson{R"({"old": 1})"}));
    // Set replaces the whole document, so "old" is gone. Merge goes into nested maps and keeps "x"
    // beside "y", and Update changes a single field, here even its type.
    Await(Document(path).Set(RawJson{R"({"a": 1, "map": {"x": 1}})"}));
    Await(Document(path).Merge(RawJson{R"({"map": {"y": 2}})"}));
    Await(Document(path).Update("a", QString("one")));

    Restart();
    EXPECT_EQ(Read(path), R"({"a":"one","map":{"x":1,"y":2}})");
    // Update does not create a document that is missing, as Set does.
    EXPECT_EQ(FailureOf(Document("users/nobody").Update("a", 1)), Code::NotFound);
}

TEST_F(LocalCloudTest, KeepsProjectsAndSubCollectionsApartAndFilters)
{
    // Published as b, then a, while a listing comes sorted by id. The page below books/a and the
    // book in the other project must not show up among these books.
    content.Publish("books/b", R"({"active": false})");
    content.Publish("books/a", R"({"active": true})");
    content.Publish("books/a/pages/one", R"({"active": true})");
    content.Publish("books/other", "{}", "Vorlane");
    SignIn();

    const CollectionReference books = Project().Documents().Collection("books");
    EXPECT_THAT(Ids(books.GetAll()), ElementsAre("a", "b"));
    EXPECT_THAT(Ids(books.GetWhereEqual("active", true)), ElementsAre("a"));
    EXPECT_THAT(Ids(books.Document("a").Collection("pages").GetAll()), ElementsAre("one"));
}

TEST_F(LocalCloudTest, AnEditOnTheServerArrivesAndOnlyThenReplacesWhatAClientWrote)
{
    content.Publish("notes/n", R"({"v": 1})");
    SignIn();
    Await(Document("notes/n").Update("v", 2));
    EXPECT_EQ(Read("notes/n"), R"({"v":2})");

    // A new edit on the server wins over the client's earlier write; until it came, that write was
    // what a read returned.
    content.Publish("notes/n", R"({"v": 3})");
    EXPECT_EQ(Read("notes/n"), R"({"v":3})");

    content.Remove("Cloud/Game/Documents/notes/n.json");
    EXPECT_FALSE(Await(Document("notes/n").Get()).Exists());
}

TEST_F(LocalCloudTest, ADocumentLargerThanAnyMayBeIsNeitherPublishedNorWritten)
{
    const auto padded = [](qsizetype size) {
        return Format(R"({{"pad": "{0}"}})", QString(size - 11, 'x')); // 11 characters around the padding.
    };
    content.Publish("notes/n", padded(DocumentDatabase::maxDocumentSize));
    SignIn();
    EXPECT_EQ(Read("notes/n").size(), DocumentDatabase::maxDocumentSize - 1) << "as stored, without the space";

    // One of 20 MB took the frame that read it for seconds.
    content.Publish("notes/n", padded(DocumentDatabase::maxDocumentSize + 1));
    EXPECT_FALSE(Await(Document("notes/n").Get()).Exists());
    // One byte over the limit, which is thus 1048576 bytes, or 1 MiB.
    EXPECT_GT(Logged("notes/n.json: it holds 1048577 bytes, more than such a file ever does"), 0);

    // Half the limit fits, and so does the half merged into it, but together with the field names
    // they exceed it: what counts is the merged result.
    Await(Document("notes/mine").Set(RawJson{padded(DocumentDatabase::maxDocumentSize / 2)}));
    EXPECT_EQ(
        FailureOf(Document("notes/mine")
                      .Merge(RawJson{R"({"more": ")" + QString(DocumentDatabase::maxDocumentSize / 2, 'y') + R"("})"})),
        Code::InvalidArgument);
    // Two over, because storing drops the space after the colon: with one over, the stored text
    // would just fit.
    EXPECT_EQ(FailureOf(Document("notes/mine").Set(RawJson{padded(DocumentDatabase::maxDocumentSize + 2)})),
              Code::InvalidArgument);
    // The refused writes left the document as it was.
    EXPECT_EQ(Read("notes/mine").size(), DocumentDatabase::maxDocumentSize / 2 - 1);
}

TEST_F(LocalCloudTest, RefusesStrangersDeveloperWritesEscapingNamesAndOfflineRequests)
{
    // Asked before signing in. Once signed in, the same document may be read but not written by a
    // client.
    EXPECT_EQ(FailureOf(Document("dev/dev_devices").Get()), Code::Unauthenticated);

    SignIn();
    for (const char* path : {"dev/dev_devices", "dev/a/b/c"})
        EXPECT_EQ(FailureOf(Document(path).Set(RawJson{"{}"})), Code::PermissionDenied) << path;
    for (const char* id : {"", ".", "..", "a/b", "a\\b"})
        EXPECT_THROW(Project().Documents().Collection("users").Document(id), CloudError) << id;
    // A path that climbs out of the project's files is answered as if there were no such file.
    EXPECT_EQ(FailureOf(Project().Files().GetMetadata("../../Settings/GameSettings.json")), Code::NotFound);

    Device::SetOnline(false);
    EXPECT_EQ(FailureOf(Document("dev/dev_devices").Get()), Code::Unavailable);
}

TEST_F(LocalCloudTest, APushMessageWaitsForAListenerAndANetwork)
{
    LocalPushMessaging push;
    QStringList senders;
    // Sent while the device is online but before anyone listens; then a listener comes while it is
    // offline. Only with both is the message delivered, and only once.
    push.Send({.from = "server"}).Forget();
    Frames(3);
    Device::SetOnline(false);
    push.ListenForMessages(&push, [&](const PushMessage& message) { senders.append(message.from); });
    Frames(3);
    EXPECT_TRUE(senders.empty());

    Device::SetOnline(true);
    Frames(3);
    EXPECT_THAT(senders, ElementsAre("server"));
}

TEST_F(LocalCloudTest, AJournalDropsItsOldestEntriesAndLeavesOthersAlone)
{
    LocalStore::Record("quiet", "kept", {});
    // Two entries more than fit: "0" and "1" are dropped and "2" becomes the oldest. Each journal
    // is counted on its own, so "quiet" loses nothing.
    for (int entry = 0; entry < LocalStore::journalCapacity + 2; ++entry)
        LocalStore::Record("busy", QString::number(entry), {});

    const auto busy = LocalStore::Journal("busy");
    ASSERT_EQ(std::ssize(busy), LocalStore::journalCapacity);
    EXPECT_EQ(busy.front().name, "2");
    EXPECT_EQ(LocalStore::Journal("quiet").size(), 1U);
}

TEST_F(LocalCloudTest, EntriesRecordedTogetherOutlastTheRunWhetherOrNotTheFrameEnded)
{
    LocalStore::Record("quiet", "before", {});
    Frames(1);
    // The frame ended after "before", but not after these three, so the restart comes while they
    // still belong to an unfinished frame.
    LocalStore::Record("quiet", "during", {});
    LocalStore::SetValue("key", "value");
    LocalStore::Record("quiet", "last", {});

    Restart();
    ASSERT_EQ(LocalStore::Journal("quiet").size(), 3U);
    EXPECT_EQ(LocalStore::Journal("quiet").back().name, "last");
    EXPECT_EQ(LocalStore::Value("key"), "value");
}

TEST_F(LocalCloudTest, ADamagedStoreIsKeptAsideAndReplaced)
{
    const QString damaged = QString(LocalStore::fileName) + ".damaged";
    // The first is no database at all, the second an empty file.
    for (const QByteArray& bytes : {QByteArray(200, 'x'), QByteArray()}) {
        // Clears what the round before put aside, which would otherwise be taken for this round's.
        Device::Data().Remove(damaged);
        Device::Data().Write(LocalStore::fileName, bytes);
        Restart();
        SignIn();
        EXPECT_TRUE(Project().IsSignedIn());
        // An empty file holds nothing to look into.
        EXPECT_EQ(Device::Data().Exists(damaged) ? Device::Data().Read(damaged) : QByteArray(), bytes);
    }
}

TEST_F(LocalCloudTest, AStoreLeftInTheMiddleOfARunWithAnIndexForOthersKeepsWhatItHeld)
{
    const QTemporaryDir earlier;
    const QString path = QDir(earlier.path()).filePath(LocalStore::fileName);
    SqliteDatabase database(path);
    // In this mode SQLite writes new rows to a separate log, the "-wal" file, and moves them to
    // the main file later, at the latest when the last connection closes normally.
    database.Execute("PRAGMA journal_mode = WAL");
    database.Execute("CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT)");
    database.Execute("INSERT INTO settings VALUES ('kept', 'yes')");
    // As a kill leaves them: what was written lies in the log alone.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        QFile file(path + suffix);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        Device::Data().Write(QString(LocalStore::fileName) + suffix, file.readAll());
    }

    Restart();
    EXPECT_EQ(LocalStore::Value("kept"), "yes");
    LocalStore::SetValue("added", "too");
    Restart();
    EXPECT_EQ(LocalStore::Value("added"), "too");
}

TEST_F(LocalCloudTest, WhatADiskStopsTakingLivesOnInMemoryWithAllThatCameBefore)
{
    LocalStore::SetValue("before", "kept");
    const QObject owner;
    int told = 0;
    LocalStore::SavingFailed.Subscribe(&owner, [&] { ++told; });
    {
        // No file may grow past 64 KiB, which the log soon needs.
        rlimit before{};
        getrlimit(RLIMIT_FSIZE, &before);
        // Only the soft limit is lowered. The hard one stays, so that the limit can be raised
        // again afterwards.
        const rlimit room{64 * 1024, before.rlim_max};
        // The signal sent for a write beyond the limit would end the process by default; ignored,
        // it leaves the write to fail with an error.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &room);
        // The limit holds for the whole process, so it is lifted on leaving the block, even
        // through an exception, and before the restart writes again.
        const auto lift = qScopeGuard([before] { setrlimit(RLIMIT_FSIZE, &before); });
        AllowLog("takes no more");
        // The values alone come to 20 * 8000 = 160000 characters, far beyond the 65536 bytes
        // allowed.
        for (int value = 0; value < 20; ++value) {
            LocalStore::SetValue(QString::number(value), QString(8000, 'x'));
            LocalStore::Record("quiet", QString::number(value), {});
        }
    }
    // Told once, however many writes fail after the first. All values stay readable until the run
    // ends.
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(LocalStore::KeepsNothing());
    EXPECT_EQ(LocalStore::Value("before"), "kept");
    EXPECT_EQ(LocalStore::Value("19"), QString(8000, 'x'));
    EXPECT_EQ(LocalStore::Journal("quiet").size(), 20U);

    Restart();
    EXPECT_EQ(LocalStore::Value("before"), "kept");
    // This value lived in memory alone and ended with the run, while "before" had reached the
    // disk. The new run can save again.
    EXPECT_EQ(LocalStore::Value("19"), std::nullopt);
    EXPECT_FALSE(LocalStore::KeepsNothing());
}

} // namespace
} // namespace Platform
