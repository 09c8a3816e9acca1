/*
 * Steps the clock through tweens and checks their values along the way, their exact end values and
 * when their completions run, also when a callback cancels the tweens or destroys the node it runs
 * for. The last test samples Random::PerlinNoise for its range and smoothness.
 */
#include "Platform/Engine/Tween.h"
#include "Platform/Engine/Node.h"
#include "Platform/Engine/Random.h"
#include "Tests/Support/EngineTest.h"

using namespace Platform;

namespace {

using TweenTest = Testing::EngineTest;

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactly)
{
    Node* node = Node::Create("node");
    int completions = 0;
    Tween::MoveX(node, 110, 1).Delay(0.5).Ease(Ease::InQuad).OnComplete([&] { ++completions; });
    // Set after the tween was made but before its delay is over: the tween must start from x 10,
    // and leave y at 7.
    node->SetAnchoredPosition({10, 7});
    Wait(1);
    // One second less the delay is half of the duration; InQuad makes that 0.25, and 10 + 0.25 *
    // 100 = 35.
    EXPECT_NEAR(node->AnchoredPosition().x(), 35, 1);
    Wait(0.5);
    EXPECT_EQ(node->AnchoredPosition(), QPointF(110, 7));
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, PingPongReturnsToTheStart)
{
    Node* node = Node::Create("node");
    // Each of the two rounds goes there and back in 2 * 0.5 seconds: the peaks are at 0.5 and 1.5,
    // the end at 2.
    const auto tween = Tween::Scale(node, 2, 0.5).PingPong(2);
    Wait(1.5);
    EXPECT_NEAR(node->scale(), 2, 1e-6);
    Wait(0.5);
    EXPECT_FALSE(tween.IsRunning());
    EXPECT_EQ(node->scale(), 1);
}

TEST_F(TweenTest, CancellingSkipsTheCompletionAndCompletingDoesNot)
{
    Node* node = Node::Create("node");
    QString calls;
    Tween::Alpha(node, 0, 1).OnComplete([&] { calls += "cancelled"; }).Cancel();
    Tween::Rotate(node, 90, 1).OnComplete([&] {
        // Cancels the node's tweens from within the completion of one of them, which must neither
        // stop that completion nor undo the final rotation.
        Tween::CancelAll(node);
        calls += "completed";
    });
    Tween::CompleteAll(node);
    EXPECT_EQ(calls, "completed");
    EXPECT_EQ(node->opacity(), 1);
    EXPECT_EQ(node->rotation(), 90);
}

TEST_F(TweenTest, EndsWithItsNode)
{
    Node* node = Node::Create("node");
    // A loop has no end of its own, so the task can only end because the first update destroys the
    // node.
    const auto tween = Tween::Size(node, {9, 9}, 1).Loop().OnUpdate([node](double) { Destroy(node); });
    Frames(3);
    EXPECT_TRUE(tween.AsTask().IsCancelled());
}

TEST(PerlinNoise, IsSmoothAndVariesWithinTheUnitRange)
{
    std::vector<double> samples;
    // Covers -10 to 9.99 in steps of 0.01, across zero and the whole numbers between; neighbours
    // may differ by at most 0.02.
    for (int step = -1000; step < 1000; ++step)
        samples.push_back(Random::PerlinNoise(step / 100.0, 0));
    const auto [lowest, highest] = std::ranges::minmax(samples);
    EXPECT_TRUE(lowest >= 0 && lowest < 0.4 && highest > 0.6 && highest <= 1);
    EXPECT_EQ(std::ranges::adjacent_find(samples, [](double a, double b) { return std::abs(a - b) > 0.02; }),
              samples.end());
}

} // namespace
