#include "Platform/Engine/Scenes.h"
#include "Platform/Engine/Stage.h"
#include "Runtime/YatzyGame/YatzyGameData.h"
#include "Tests/Support/GameJourney.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>

namespace Testing {
namespace {

/// What a screen reader learns of an item from the platform's accessibility tree.
struct Exposed {
    QQuickItem* item = nullptr;
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QStringList actions;
    bool invisible = false;
    bool offscreen = false;
    bool disabled = false;
};

class AccessibilityJourney : public GameJourney {
protected:
    AccessibilityJourney() { StartAtHome(); }

    /// The tree under the window, as the platform's bridge walks it: from each node to its children and back.
    static std::vector<Exposed> Tree()
    {
        std::vector<Exposed> tree;
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(Platform::Stage::Root()->window());
        Walk(window, tree);
        return tree;
    }

    static void Walk(QAccessibleInterface* node, std::vector<Exposed>& tree)
    {
        for (int index = 0; index < node->childCount(); ++index) {
            QAccessibleInterface* child = node->child(index);
            ASSERT_NE(child, nullptr);
            EXPECT_EQ(child->parent(), node) << "a screen reader could not find its way back up";
            EXPECT_EQ(node->indexOfChild(child), index);
            const QAccessibleActionInterface* actions = child->actionInterface();
            const QAccessible::State state = child->state();
            tree.push_back({qobject_cast<QQuickItem*>(child->object()), child->role(), child->text(QAccessible::Name),
                            actions ? actions->actionNames() : QStringList(), state.invisible != 0,
                            state.offscreen != 0, state.disabled != 0});
            Walk(child, tree);
        }
    }

    static QRectF WindowRect(const QQuickItem* item) { return item->mapRectToScene({{}, item->size()}); }

    /// Each control that a finger can reach is there for a screen reader, as a control with the name that the app
    /// gives it and, where a tap does something, a way to press it; each label that can be seen is there with its text.
    void ExpectTheTreeToShowTheScreen(const QString& screen)
    {
        const std::vector<Exposed> tree = Tree();
        int controls = 0;
        for (const ScreenItem& shown : Phone().See()) {
            const auto exposed = std::ranges::find_if(tree, [&](const Exposed& each) {
                return each.item && each.item->objectName() == shown.name && WindowRect(each.item) == shown.rect;
            });
            const std::string what = (screen + ": " + shown.name + " '" + shown.text + "'").toStdString();
            if (!shown.tappable) {
                const bool isLabel = shown.accessibleName.isEmpty() && !shown.text.isEmpty();
                if (isLabel && exposed != tree.end() && exposed->role == QAccessible::StaticText)
                    EXPECT_EQ(exposed->name, shown.text) << what;
                continue;
            }
            ++controls;
            ASSERT_NE(exposed, tree.end()) << what;
            EXPECT_FALSE(exposed->name.isEmpty()) << what;
            EXPECT_EQ(exposed->name, shown.accessibleName) << what;
            EXPECT_FALSE(exposed->invisible) << what;
            EXPECT_FALSE(exposed->disabled) << what;
            EXPECT_THAT(exposed->role,
                        testing::AnyOf(QAccessible::Button, QAccessible::CheckBox, QAccessible::RadioButton,
                                       QAccessible::ComboBox, QAccessible::Slider, QAccessible::EditableText))
                << what;
            if (exposed->role != QAccessible::Slider)
                EXPECT_THAT(exposed->actions, testing::Contains(QAccessibleActionInterface::pressAction())) << what;
        }
        EXPECT_GT(controls, 0) << qPrintable(screen);

        // Nor does it hear of what cannot be seen, such as a window that waits hidden or off the screen.
        const std::vector<ScreenItem> seen = Phone().See();
        for (const Exposed& each : tree) {
            if (each.invisible || each.offscreen || !each.item)
                continue;
            const bool isSeen = std::ranges::any_of(seen, [&](const ScreenItem& shown) {
                return each.item->objectName() == shown.name && WindowRect(each.item) == shown.rect;
            });
            EXPECT_TRUE(isSeen) << qPrintable(screen + ": " + each.item->objectName() + " '" + each.name + "'");
        }
    }

    /// Presses the control as a screen reader does, through its entry in the tree.
    static void PressThroughTheTree(const QString& name)
    {
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(Platform::Stage::Root()->window());
        std::vector<QAccessibleInterface*> open{window};
        while (!open.empty()) {
            QAccessibleInterface* node = open.back();
            open.pop_back();
            if (node->object() && node->object()->objectName() == name && !node->state().invisible) {
                node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
                return;
            }
            for (int index = 0; index < node->childCount(); ++index)
                open.push_back(node->child(index));
        }
        FAIL() << "Nothing named " << qPrintable(name) << " in the tree";
    }
};

TEST_F(AccessibilityJourney, AScreenReaderFindsNamesAndPressesWhatAFingerCanTap)
{
    ExpectTheTreeToShowTheScreen("Home");

    Tap("add-GEMS");
    Wait(1);
    ExpectTheTreeToShowTheScreen("the store");
    PressThroughTheTree("btnClose");
    Wait(1);
    EXPECT_FALSE(Sees("VCStoreTab_GEMS")) << "the store closes when its Close is pressed";
    ExpectTheTreeToShowTheScreen("the offer after the store");
    Tap("btnClose");
    Wait(1);

    Tap("home-GameSettings");
    Wait(1);
    ExpectTheTreeToShowTheScreen("the settings");
    Tap("btnClose");
    Wait(1);

    StartGame(Mode::Solo);
    Roll();
    Tap(Tile(0, 12));
    ExpectTheTreeToShowTheScreen("the board");
    PressThroughTheTree("btnSubmit");
    Wait(2);
    EXPECT_FALSE(RunningGame().mainPlayer().Category(12).CanBeFilled()) << "Assign pressed by a screen reader";
}

} // namespace
} // namespace Testing
