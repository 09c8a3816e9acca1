/*
 * Fills a cloud collection with prepared opponents and draws from it through PlayerProfile.
 * Profiles are published before the services start, and an empty or malformed collection has to
 * surface as an exception and not as a blank opponent.
 */
#include "Runtime/Online/PlayerProfile.h"
#include "Tests/Support/ServiceTest.h"

namespace Vorlane::OnlineMultiplayer {
namespace {

class OpponentProfileTest : public Testing::ServiceTest {
protected:
    void Publish(const QString& id, const QString& json) const
    {
        content.Publish(QString(PlayerProfile::AI_PLAYER_FIRESTORE_COLLECTION) + "/" + id, json);
    }
};

TEST_F(OpponentProfileTest, APreparedProfileIsTakenFromTheCloudEachAsLikelyAsTheOthers)
{
    Publish("a", R"({"Username": "Maren", "AvatarName": "a3", "Level": 7})");
    // A key that the profile does not know must not spoil the reading.
    Publish("b", R"({"Username": "Tobek", "AvatarName": "a5", "Level": 2, "Country": "ignored"})");
    Publish("c", R"({"Username": "Ilse", "AvatarName": "a1", "Level": 12})");
    StartServices<FirebaseManager>();

    std::map<QString, int> drawn;
    for (int draw = 0; draw < 90; ++draw) {
        const PlayerProfile profile = Await(PlayerProfile::GetRandomFakeProfileFromFirestore());
        ++drawn[profile.Username];
        if (profile.Username == "Maren") {
            EXPECT_EQ(profile.AvatarName, "a3");
            EXPECT_EQ(profile.Level, 7);
            EXPECT_EQ(profile.AvatarImageAddress().objectName, "a3");
        }
    }
    EXPECT_EQ(drawn.size(), 3);
    // Thirty of each are expected with a standard deviation of about 4.5, so 10 leaves over four
    // deviations of room.
    for (const auto& [name, count] : drawn)
        EXPECT_GE(count, 10) << name.toStdString();
}

TEST_F(OpponentProfileTest, NoProfileComesOfAnEmptyCollectionOrOfADocumentThatIsNoProfile)
{
    StartServices<FirebaseManager>();
    ExpectLog("Cannot pick from an empty sequence");
    EXPECT_THROW(Await(PlayerProfile::GetRandomFakeProfileFromFirestore()), std::out_of_range);

    // A fresh start separates the two halves. The document published next is the only one, so the
    // draw is bound to meet it.
    Restart();
    // Text in place of a number rejects the whole profile instead of falling back to a default
    // level.
    Publish("a", R"({"Username": "Maren", "AvatarName": "a3", "Level": "high"})");
    StartServices<FirebaseManager>();
    ExpectLog("expected a whole number at Level");
    EXPECT_ANY_THROW(Await(PlayerProfile::GetRandomFakeProfileFromFirestore()));
}

} // namespace
} // namespace Vorlane::OnlineMultiplayer
