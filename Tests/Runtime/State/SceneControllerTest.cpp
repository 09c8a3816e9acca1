/*
 * Requests scene changes in the running app and compares the announcements with the expected
 * order. The fixture writes the three signals of a change, requested, loaded and changed, into one
 * list and marks those that came while the loading overlay was up. The tests then ask for changes
 * during another change, for the scene already in place and for one that cannot be loaded, and
 * read the list and the current scene.
 */
#include "Runtime/State/SceneController.h"
#include "Runtime/UI/Components/VL_LoadingOverlay.h"
#include "Tests/Support/Journey.h"

using namespace Vorlane;
using testing::ElementsAre;

namespace {

class SceneControllerTest : public Testing::Journey {
protected:
    SceneControllerTest()
    {
        // Home is reached before the subscriptions are made, so the changes of the start-up are
        // not in the list.
        StartAtHome();
        SceneController::SceneChangeRequested.Subscribe(AppOwner(),
                                                        [this](auto next) { Note("to " + ToString(next)); });
        SceneController::SceneLoaded.Subscribe(AppOwner(), [this](auto next) { Note("loaded " + ToString(next)); });
        SceneController::SceneChanged.Subscribe(
            AppOwner(), [this](auto previous, auto next) { Note(Format("{0} > {1}", previous, next)); });
    }

    static bool Covered() { return UI::VL_LoadingOverlay::instance().node()->IsActive(); }
    // The overlay is looked at when the signal comes, since by the end of the change it is down
    // again.
    void Note(const QString& event) { events.append(Covered() ? event + ", covered" : event); }

    // Waits until the change is over, which does not mean that the scene is in place: it also
    // returns for a scene that is missing.
    void ChangeTo(GameScene scene)
    {
        const Task<> change = SceneController::RequestSceneChangeAsync(scene);
        WaitFor([&] { return change.HasSucceeded(); });
    }

    QStringList events;
};

TEST_F(SceneControllerTest, EverySceneButTheLoadingScreenIsLoadedBehindTheOverlay)
{
    ChangeTo(GameScene::LoadingScreen);
    ChangeTo(GameScene::Home);

    // The overlay is up when Home is loaded and down again before the change is announced, so the
    // last entry is not marked.
    EXPECT_THAT(events, ElementsAre("to LoadingScreen", "loaded LoadingScreen", "Home > LoadingScreen", "to Home",
                                    "loaded Home, covered", "LoadingScreen > Home"));
}

TEST_F(SceneControllerTest, ARequestDuringAChangeIsDropped)
{
    // The 1 is a delay in seconds: Home is still current after 0.9, but a change counts as running
    // from the request on.
    EXPECT_TRUE(SceneController::RequestSceneChange(GameScene::LoadingScreen, 1));
    Wait(0.9);
    EXPECT_EQ(SceneController::currentScene(), GameScene::Home);
    EXPECT_FALSE(SceneController::RequestSceneChange(GameScene::Home));
    // A dropped request gives a task that has already succeeded, so its success does not tell that
    // a scene was changed. The other form answers false.
    EXPECT_TRUE(SceneController::RequestSceneChangeAsync(GameScene::Home).HasSucceeded());

    Wait(2);
    EXPECT_EQ(SceneController::currentScene(), GameScene::LoadingScreen);
    // Three events are what a single change announces, so the dropped requests left no trace.
    EXPECT_EQ(events.size(), 3);
}

TEST_F(SceneControllerTest, OnlyAForcedRequestLoadsTheSceneThatIsInPlaceAgain)
{
    EXPECT_FALSE(SceneController::RequestSceneChange(GameScene::Home, false));
    EXPECT_TRUE(events.isEmpty());
    EXPECT_TRUE(SceneController::RequestSceneChange(GameScene::Home, true));
    // Force overrides the check for the scene in place, but not the one for a change in progress.
    EXPECT_FALSE(SceneController::RequestSceneChange(GameScene::LoadingScreen, true)) << "one change at a time";
    WaitFor([] { return !SceneController::sceneChangeInProgress(); });
    EXPECT_TRUE(SceneController::RequestSceneChange(GameScene::LoadingScreen, false));
    WaitFor([] { return !SceneController::sceneChangeInProgress(); });

    EXPECT_THAT(events, ElementsAre("to Home", "loaded Home, covered", "Home > Home", "to LoadingScreen",
                                    "loaded LoadingScreen", "Home > LoadingScreen"));
}

TEST_F(SceneControllerTest, NeitherAMissingSceneNorAThrowingListenerBlocksLaterChanges)
{
    ExpectLog("EndOfGameScreenScene");
    ChangeTo(GameScene::EndOfGameScreen);
    // A scene that fails to load leaves the old one current, and the overlay must come down or it
    // would cover the app for good.
    EXPECT_EQ(SceneController::currentScene(), GameScene::Home);
    EXPECT_FALSE(Covered());

    ExpectLog("stumbled");
    // The listener stays subscribed and throws in both changes below. The last event shows that
    // SceneChanged is still announced after it.
    SceneController::SceneLoaded.Subscribe(AppOwner(), [] { throw std::runtime_error("stumbled"); });
    ChangeTo(GameScene::LoadingScreen);
    ChangeTo(GameScene::Home);
    EXPECT_EQ(events.back(), "LoadingScreen > Home");
}

} // namespace
