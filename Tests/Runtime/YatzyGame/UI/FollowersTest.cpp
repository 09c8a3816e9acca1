/*
 * Tests two behaviours that make one node follow another: a trail that turns with the movement,
 * and a rectangle that copies place and size. BuildWith puts a leader and a follower into one
 * small scene; the tests move or resize the leader and look at the follower after some frames or
 * seconds.
 */
#include "Platform/Engine/Node.h"
#include "Platform/Engine/Tween.h"
#include "Tests/Support/EngineTest.h"

namespace Yatzy::UI {
namespace {

class FollowersTest : public Testing::EngineTest {
protected:
    // The name of the behaviour is put into the scene text as the follower's type. The leader is
    // declared first, so it is child 0.
    void BuildWith(const QString& behaviour)
    {
        const auto nodes = Build(QString(R"(Node {
            Node { id: lead; x: 10; y: 300; width: 40; height: 20 }
            Node { %1 { target: lead } }
        })")
                                     .arg(behaviour))
                               ->ChildNodes();
        leader = nodes.at(0);
        follower = nodes.at(1);
    }

    Node* leader = nullptr;
    Node* follower = nullptr;
};

TEST_F(FollowersTest, ATrailStaysOnItsTargetAndTurnsWhereThatIsHeading)
{
    BuildWith("FollowTargetDirection");
    Await(Tween::Move(leader, {-200, 200}, 1).AsTask());
    Frames(1);
    EXPECT_EQ(follower->mapToScene({}), leader->mapToScene(leader->boundingRect().center()));
    // With y pointing down, -135 degrees means equally far left and up. The remainder folds full
    // turns away, so 225 counts as -135 too.
    EXPECT_NEAR(std::remainder(follower->rotation(), 360), -135, 1) << "up and to the left";
}

TEST_F(FollowersTest, AMatchedRectFollowsEveryFrameAtFirstAndThenEverySecond)
{
    BuildWith("YTZ_MatchRectTranform");
    leader->setWidth(50);
    Frames(2);
    EXPECT_EQ(follower->size(), QSizeF(50, 20));
    EXPECT_EQ(follower->position(), QPointF(10, 300));

    // Past the first two seconds the rectangle is checked once a second: a change is still unseen
    // after 0.2 seconds and taken over within the next one.
    Wait(2.2);
    leader->setWidth(60);
    Wait(0.2);
    EXPECT_EQ(follower->width(), 50);
    Wait(1);
    EXPECT_EQ(follower->width(), 60);
}

} // namespace
} // namespace Yatzy::UI
