/*
 * Builds small node trees from template text, steps frames and checks what nodes, canvases and
 * animations do. Probe writes each callback it gets, with its own name, to a Trace that belongs to
 * the current run, so one string shows the order across several components. The other tests
 * compare scene positions, drawn pixels and the stepped clock.
 */
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/PerRun.h"
#include "Platform/Engine/ScreenCanvas.h"
#include "Platform/Engine/TemplateType.h"
#include "Platform/Engine/Tween.h"
#include "Tests/Support/EngineTest.h"

using namespace Platform;

namespace {

struct Trace : QStringList {
    // Empties the list as it returns it, so each check sees only the callbacks since the one
    // before.
    QString Take() { return std::exchange<QStringList>(*this, {}).join(' '); }
};

class Probe : public Behaviour {
    Q_OBJECT

public:
    TEMPLATE_REF(Platform::Node, target)
    TEMPLATE_REFS(Platform::Node, others)

private:
    void Note(const QString& callback) const { PerRun<Trace>().append(objectName() + '.' + callback); }
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }
};

TEMPLATE_TYPE(Probe);

using NodeTest = Testing::EngineTest;

TEST_F(NodeTest, CallbacksComeInOrder)
{
    auto& trace = PerRun<Trace>();
    Node* root = Build(R"(Node {
        Probe { objectName: "a"; target: inner; others: [inner] }
        Item { Node { id: inner; active: false; Probe { objectName: "b" } } }
    })");
    // The probe b sits under an inactive node: it is created with the tree, but neither enabled
    // nor started until that node is activated.
    EXPECT_EQ(trace.Take(), "a.created b.created a.enabled");
    const auto* probe = root->GetComponent<Probe>();
    const Ref<Node> inner = probe->target;
    // The template gives this node an id but no objectName; it bears the name of the reference
    // that holds it.
    EXPECT_EQ(inner->objectName(), "target");
    EXPECT_THAT(probe->others, testing::ElementsAre(inner.data()));

    Frames(1);
    inner->SetActive(true);
    Frames(1);
    // Enabling takes effect within SetActive, the start waits for the next frame, and in that
    // frame b starts before any update runs.
    EXPECT_EQ(trace.Take(), "a.start a.update b.enabled b.start a.update b.update");

    Phone().SetPaused(true);
    // A frame stepped while paused must add no update to the trace.
    Frames(1);
    Phone().SetPaused(false);
    EXPECT_EQ(trace.Take(), "a.pause b.pause a.resume b.resume");

    root->SetActive(false);
    // The node's own flag stays set when its parent is switched off, although b below it is
    // disabled.
    EXPECT_TRUE(inner->IsActive());
    Destroy(root);
    // Destroy marks the whole tree at once; by the end of the next frame the callbacks have run
    // and references to the nodes are null. Disabling goes from the inside out, destroying from
    // the outside in.
    EXPECT_TRUE(inner->IsBeingDestroyed());
    Frames(1);
    EXPECT_EQ(trace.Take(), "b.disabled a.disabled a.destroyed b.destroyed");
    EXPECT_FALSE(inner);
}

TEST_F(NodeTest, AnchoredPositionSurvivesALayout)
{
    Node* root = Build(R"(Node {
        width: 100; height: 100
        Node { width: 10; height: 10; anchors.centerIn: parent }
        Node { width: 20; height: 20; x: 200 }
    })");
    Node* moved = root->ChildNodes()[0];
    moved->SetAnchoredPosition({5, 20});
    root->setHeight(200);
    // The position is an offset from the anchor with y pointing up. In a parent of 100 by 200 the
    // centre is (50, 100), so the node's centre lies at (55, 80) and its corner, half of 10 less,
    // at (50, 75).
    EXPECT_EQ(moved->mapToScene({}), QPointF(50, 75));

    moved->SetAnchoredPosition(moved->AnchoredPositionOver(root->ChildNodes()[1]));
    // Centre over centre: the other node starts at x 200 and is 20 wide, so its centre is (210,
    // 10).
    EXPECT_EQ(moved->mapToScene({5, 5}), QPointF(210, 10));
}

TEST_F(NodeTest, ACanvasCoversTheScreenInUnitsOfItsOwn)
{
    // The profile is read when a run begins, hence the restart.
    setup.profile.safeTop = 40;
    Restart();
    auto* canvas = Build("ScreenCanvas {}")->GetComponent<ScreenCanvas>();
    canvas->SetScaleFactor(6);
    // One unit of the canvas covers two of the scene here: 195 by 422 fills 390 by 844, and a safe
    // top of 40 becomes 20.
    EXPECT_EQ(canvas->size(), QSizeF(195, 422));
    EXPECT_EQ(canvas->SafeTop(), 20);
    EXPECT_EQ(canvas->mapToScene({195, 422}), QPointF(390, 844));
}

TEST_F(NodeTest, NothingIsDrawnWhileNothingMoves)
{
    Node* node = Build("Node { Rectangle { width: 9; height: 9; color: 'red' } }");
    EXPECT_EQ(Phone().Draw().pixelColor(17, 17), QColor(Qt::red));
    Wait(1);
    EXPECT_FALSE(Phone().NeedsDrawing());
    Tween::MoveX(node, 50, 0.1);
    Wait(1);
    EXPECT_TRUE(Phone().NeedsDrawing());
    // Moving by 50 units shifts the picture by 100 pixels, so what was at 17 is now at 117.
    EXPECT_EQ(Phone().Draw().pixelColor(117, 17), QColor(Qt::red));
}

TEST_F(NodeTest, QtAnimationsRunOnTheSteppedClock)
{
    // Lets the clock run on before the animation exists. It must count from its own start: after
    // 0.5 of its 1 second it is near 50, whereas 3 seconds more would have put it at 100.
    Wait(3);
    Node* node = Build("Node { NumberAnimation on x { to: 100; duration: 1000 } }");
    Wait(0.5);
    EXPECT_NEAR(node->x(), 50, 5);
}

TEST_F(NodeTest, EveryTemplateCompiles)
{
    for (const QString& name : Templates::Names()) {
        if (name != "Theme")
            EXPECT_NO_THROW(Templates::Find(name));
    }
}

} // namespace

#include "NodeTest.moc"
