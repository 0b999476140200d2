/*
 * Checks which submenu item the hint may pick and how its pulse starts and stops. StartAnim picks
 * an item at random, switches the content's layout off and pulses the item; StopAnimation, or a
 * press on the scroller, undoes this. FirstClick is true while no pulse is running, and a
 * StartAnim during a pulse keeps the item already chosen.
 */
#include "ui/hints/SubmenuItemAnimation.h"

#include <gtest/gtest.h>

#include <set>

#include "HintTest.h"
#include "engine/core/Random.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/paging/ScrollButtonHandler.h"

namespace {

class SubmenuItemAnimationTest : public hinttest::HintTest {
public:
    SubmenuItemAnimation* MakeHint(engine::GameObject* content) {
        auto* hint = engine::GameObject::Create("SubmenuHint")->AddComponent<SubmenuItemAnimation>();
        // The content is assigned before the Step in which the component starts. The row therefore
        // has to exist first, with any layout or scroller a test needs already on it.
        hint->ContentParentObj = content;
        hint->StarAnimPos = {1.2f, 1.2f, 1.0f};
        Step();
        return hint;
    }
    static int IndexOf(const engine::GameObject* content, const engine::GameObject* item) {
        for (int i = 0; i < content->GetTransform()->ChildCount(); ++i) {
            if (Child(content, i) == item) return i;
        }
        // An item that is not in the row, or a null one, gives -1. That value is in no allowed
        // set, so a wrong pick makes the comparison fail.
        return -1;
    }
};

TEST_F(SubmenuItemAnimationTest, PicksOnlyAmongTheItemsTheRulesAllow) {
    struct Case {
        int items;
        bool thirdActive;
        std::set<int> allowed;
    };
    const Case cases[] = {
        {6, true, {0, 1}},                        // four or more: one of the first two
        {4, true, {0, 1}}, {3, true, {0, 1, 2}},  // three with the third showing: any
        {3, false, {0}},                          // three with the third hidden: always the first
        {2, true, {0, 1}}, {1, true, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.items << " items, third active " << c.thirdActive);
        engine::GameObject* content = MakeRow("Submenu", c.items);
        // The third item exists only in rows of three or more, and Child does not check its index.
        if (c.items >= 3) Child(content, 2)->SetActive(c.thirdActive);
        SubmenuItemAnimation* hint = MakeHint(content);
        std::set<int> picked;
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            // Seeding before each pick makes the run repeatable: the same 40 seeds give the same
            // picks, so the comparison with the full allowed set does not change from run to run.
            engine::Random::InitState(seed);
            // Called directly, so the choice is tested without a pulse or any waiting.
            hint->RandomizationOfChild();
            picked.insert(IndexOf(content, hint->randomObject.Get()));
        }
        EXPECT_EQ(picked, c.allowed) << "every allowed item is picked for some seed, no other ever";
        // The hint goes before the content it refers to, and both go before the next case builds
        // its own.
        engine::Object::DestroyImmediate(hint->GetGameObject());
        engine::Object::DestroyImmediate(content);
    }
}

TEST_F(SubmenuItemAnimationTest, PulsesOneItemWithTheLayoutOffUntilStopped) {
    engine::GameObject* content = MakeRow("Submenu", 4);
    auto* layout = content->AddComponent<engine::VerticalLayoutGroup>();
    SubmenuItemAnimation* hint = MakeHint(content);
    EXPECT_EQ(SubmenuItemAnimation::instance.Get(), hint);

    hint->StartAnim();
    engine::GameObject* item = hint->randomObject.Get();
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(Pulsing(item));
    EXPECT_FALSE(layout->Enabled()) << "the layout would undo the pulse";
    EXPECT_FALSE(hint->FirstClick);

    hint->StartAnim();  // another category tap while it pulses
    EXPECT_EQ(hint->randomObject.Get(), item) << "a running pulse is kept";

    // Gives the pulse time to act, so that the scale of 1 after the stop shows a reset and not an
    // item that had yet to move.
    Seconds(0.3);
    hint->StopAnimation();
    EXPECT_FALSE(Pulsing(item));
    EXPECT_FLOAT_EQ(ScaleX(item), 1.0f);
    EXPECT_TRUE(layout->Enabled());
    EXPECT_TRUE(hint->FirstClick);
}

TEST_F(SubmenuItemAnimationTest, AScrollPressStopsTheHint) {
    engine::GameObject* content = MakeRow("Submenu", 2);
    auto* scroller = content->AddComponent<ScrollButtonHandler>();
    SubmenuItemAnimation* hint = MakeHint(content);
    hint->StartAnim();
    engine::GameObject* item = hint->randomObject.Get();
    // StopAnimation is not called here; moving the panel has to reach the hint by itself.
    scroller->MoveContentPanel(100.0f);
    EXPECT_FALSE(Pulsing(item));
    EXPECT_TRUE(hint->FirstClick);
}

TEST_F(SubmenuItemAnimationTest, AnEmptySubmenuGivesNoHint) {
    SubmenuItemAnimation* hint = MakeHint(MakeRow("Submenu", 0));
    // With no child to pick, StartAnim leaves randomObject empty and FirstClick true, so the stop
    // below has no item to reset.
    hint->StartAnim();
    EXPECT_FALSE(hint->randomObject);
    EXPECT_TRUE(hint->FirstClick);
    hint->StopAnimation();  // before any pulse: only the flag
    EXPECT_TRUE(hint->FirstClick);
}

}  // namespace
