/*
 * Checks four ways of reaching a shared or neighbouring object through small classes made for the
 * purpose. Mayor comes into being when asked for, Guest is null until a node holds one, Escort
 * finds the Guest on its own node, and Clerk is a plain object without a node. Destroyed objects
 * are gone once a frame has run, so Frames(1) stands between Destroy and the checks.
 */
#include "Runtime/Misc/SingletonBehaviour.h"
#include "Runtime/Misc/ComponentReferenceBehaviour.h"
#include "Runtime/Misc/Singleton.h"
#include "Runtime/Misc/SoftSingletonBehaviour.h"
#include "Tests/Support/EngineTest.h"

using namespace Vorlane;

namespace Town {

class Mayor : public SingletonBehaviour<Mayor> {};
class Guest : public SoftSingletonBehaviour<Guest> {};
class Escort : public ComponentReferenceBehaviour<Guest> {};

class Clerk : public Singleton<Clerk> {
public:
    int stamps = 0;

protected:
    // Protected, so that a Clerk comes from instance() and not from a plain declaration.
    Clerk() = default;
};

using SingletonBehaviourTest = Testing::EngineTest;

TEST_F(SingletonBehaviourTest, IsCreatedOnDemandDestroysDuplicatesAndReturnsAfterBeingDestroyed)
{
    EXPECT_FALSE(Mayor::instanceNotNull());
    const Ref<Mayor> first = &Mayor::instance();
    EXPECT_EQ(first->node()->objectName(), "Town.Mayor");
    EXPECT_TRUE(first->node()->IsKeptAcrossScenes());

    // A Ref turns empty once its node is destroyed; a plain pointer would dangle in the check
    // below.
    const Ref<Node> rival = Node::Create("Rival");
    rival->AddComponent<Mayor>();
    Frames(1);
    EXPECT_FALSE(rival);
    EXPECT_EQ(Logged("\"Rival\" holds a second Mayor"), 1);
    EXPECT_EQ(&Mayor::instance(), first);

    Destroy(first->node());
    Frames(1);
    // Asking instanceNotNull creates nothing; the call to instance() after it does.
    EXPECT_FALSE(Mayor::instanceNotNull());
    EXPECT_TRUE(Mayor::instance().IsActiveAndEnabled());
}

TEST_F(SingletonBehaviourTest, ASoftSingletonIsTheFirstOfItsKindAndHasNoHeir)
{
    auto* first = Node::Create("First")->AddComponent<Guest>();
    auto* second = Node::Create("Second")->AddComponent<Guest>();
    Node::Create("Third")->AddComponent<Guest>();

    Destroy(second);
    Frames(1);
    EXPECT_EQ(Guest::instance(), first);

    Destroy(first);
    Frames(1);
    // Third is still alive, yet it does not take over.
    EXPECT_EQ(Guest::instance(), nullptr);
}

TEST_F(SingletonBehaviourTest, AComponentReferenceLooksAgainWhileItsSiblingIsMissing)
{
    Node* node = Node::Create("Pair");
    const auto* escort = node->AddComponent<Escort>();
    EXPECT_EQ(escort->referenceComponent(), nullptr);

    // The second round shows that a destroyed guest is not held on to: the new one is found in its
    // place.
    for (int visit = 0; visit < 2; ++visit) {
        auto* guest = node->AddComponent<Guest>();
        EXPECT_EQ(escort->referenceComponent(), guest);
        Destroy(guest);
        Frames(1);
    }
}

TEST_F(SingletonBehaviourTest, APlainSingletonLastsForOneRun)
{
    ++Clerk::instance().stamps;
    EXPECT_EQ(Clerk::instance().stamps, 1);
    Restart();
    EXPECT_EQ(Clerk::instance().stamps, 0);
}

} // namespace Town
