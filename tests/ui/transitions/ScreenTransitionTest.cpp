/*
 * Checks how a list of tweens is played in steps by their order numbers. Orders that follow each
 * other without a gap form a group: when an isNext entry finishes, the next order starts, and when
 * no order follows directly, the end callback gets the number of the last one. Activate plays from
 * the beginning, CurrentOrder from a chosen order, and InitGroup only prepares a group. The
 * fixture records finishes by name and ends by number, so the tests can compare whole sequences.
 */
#include "ui/transitions/ScreenTransition.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenComponent.h"

namespace {

// A tween that writes down when it is put at its start and when it finishes.
class MarkTween : public engine::TweenComponent {
public:
    // Points at the fixture's list and is not owned. It may stay null, in which case finishes go
    // unrecorded.
    std::vector<std::string>* marks = nullptr;
    bool atStart = false;

    // Only sets a flag instead of moving anything, so a test can tell whether the entry was put at
    // its start.
    void SetCurrentValueToStart() override { atStart = true; }

protected:
    void OnTweenUpdate(double /*factor*/, bool finished) override {
        if (finished && marks) marks->push_back(Name());
    }
};

// One row of a test's table, copied field by field into a TweenInfo. The defaults describe the
// common entry, which moves the run on and is visible from the start.
struct Entry {
    const char* name;
    int order;
    bool isNext = true;
    bool disabledAtStart = false;
};

class ScreenTransitionTest : public testsupport::WorldTest {
public:
    static constexpr double kTweenSeconds = 0.1;

    ScreenTransitionTest() {
        engine::Log::SetAppLogEnabled(true);
        // The switch is static and one test turns it off without turning it back on, so it is set
        // again before each test.
        ScreenTransition::IsTransitionOn = true;
    }

    ScreenTransition* Make(const std::vector<Entry>& entries) {
        auto* root = engine::GameObject::Create("Screen");
        transition = root->AddComponent<ScreenTransition>();
        for (const Entry& e : entries) {
            auto* object = engine::GameObject::Create(e.name, root->GetTransform());
            auto* tween = object->AddComponent<MarkTween>();
            tween->duration = kTweenSeconds;
            tween->marks = &finished;
            // Tweens start disabled so that none runs by itself; only the transition may set one
            // going.
            tween->SetEnabled(false);
            ScreenTransition::TweenInfo info;
            info.tween = tween;
            info.order = e.order;
            info.isNext = e.isNext;
            info.disabledAtStart = e.disabledAtStart;
            transition->tweensOnActivate.push_back(info);
        }
        // The order arrives inside a std::any and must hold exactly an int, as any_cast throws for
        // any other type.
        transition->OnTransitionFinished([this](const std::any& last) { ended.push_back(std::any_cast<int>(last)); });
        return transition;
    }
    // Looks only below the current screen and dereferences the result directly, so the name must
    // be one given to Make.
    engine::GameObject* Object(const char* name) { return transition->GetTransform()->Find(name)->GetGameObject(); }

    ScreenTransition* transition = nullptr;
    std::vector<std::string> finished;
    std::vector<int> ended;
    testsupport::LogCapture log;
};

TEST_F(ScreenTransitionTest, AGapOfTwoEndsTheGroupAndTheLaterOrderWaitsToBeAskedFor) {
    Make({{"a", 0}, {"b", 1}, {"c", 3}});
    transition->Activate();
    Seconds(1);
    EXPECT_EQ(finished, (std::vector<std::string>{"a", "b"}));
    // Orders 0 and 1 are neighbours, but 2 is absent, so the group closes with 1 and "c" stays
    // idle although a full second has passed.
    EXPECT_EQ(ended, std::vector<int>{1});
    transition->CurrentOrder(3);
    Seconds(1);
    EXPECT_EQ(finished, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(ended, (std::vector<int>{1, 3}));
}

TEST_F(ScreenTransitionTest, EntriesPlayInTheirOrderWhateverTheirPlaceInTheList) {
    Make({{"two", 2}, {"zero", 0}, {"one", 1}});
    transition->Activate();
    // Time for a single tween only, which shows that order 0 runs alone before the others follow.
    Seconds(kTweenSeconds);
    EXPECT_EQ(finished, std::vector<std::string>{"zero"});
    Seconds(1);
    EXPECT_EQ(finished, (std::vector<std::string>{"zero", "one", "two"}));
    EXPECT_EQ(ended, std::vector<int>{2});
}

TEST_F(ScreenTransitionTest, EntriesOfOneOrderStartTogetherAndOnlyAnIsNextEntryMovesOn) {
    Make({{"lead", 0, true}, {"beside", 0, false}, {"after", 1, false}});
    transition->Activate();
    Seconds(kTweenSeconds);
    // Both entries of order 0 finish within one tween's length. Only the count is compared, as
    // their order within the frame does not matter here.
    EXPECT_EQ(finished.size(), 2u);
    Seconds(1);
    EXPECT_EQ(finished.back(), "after");
    // The last order has no isNext entry, so nothing reports the end.
    EXPECT_TRUE(ended.empty());
}

TEST_F(ScreenTransitionTest, AnEntryHiddenAtStartAppearsWhenItsOrderBegins) {
    Make({{"first", 0}, {"hidden", 1, true, true}});
    transition->Activate();
    auto* tween = Object("first")->GetComponent<MarkTween>();
    EXPECT_TRUE(tween->atStart);
    // Activation hides the entry at once, and it comes back only after "first" has used up its 0.1
    // seconds.
    EXPECT_FALSE(Object("hidden")->ActiveSelf());
    Seconds(kTweenSeconds);
    EXPECT_TRUE(Object("hidden")->ActiveSelf());
}

TEST_F(ScreenTransitionTest, ReplayingAGroupReportsEachFinishOnce) {
    Make({{"a", 0}, {"b", 1}, {"c", 2}});
    transition->Activate();
    Seconds(1);
    finished.clear();
    // All three tweens have already run once, so a finish callback added again by the replay would
    // show up here as a double report.
    transition->CurrentOrder(0);
    Seconds(kTweenSeconds);
    // One finish of "a" starts "b" only; a second report would start "c" at once.
    EXPECT_EQ(finished, std::vector<std::string>{"a"});
    EXPECT_TRUE(Object("b")->GetComponent<MarkTween>()->IsRunning());
    EXPECT_FALSE(Object("c")->GetComponent<MarkTween>()->IsRunning());
    Seconds(1);
    EXPECT_EQ(finished, (std::vector<std::string>{"a", "b", "c"}));
    // One end per run, both with order 2.
    EXPECT_EQ(ended, (std::vector<int>{2, 2}));
}

TEST_F(ScreenTransitionTest, AnOrderNoEntryHasEndsTheRunAtOnce) {
    Make({{"a", 0}, {"b", 1}, {"c", 3}});
    transition->CurrentOrder(2);
    // The end is reported inside the call, before any frame passes, with 1, the order just before
    // the missing 2. Order 3 is not searched for and does not play.
    EXPECT_EQ(ended, std::vector<int>{1});
    Seconds(1);
    EXPECT_TRUE(finished.empty());
}

TEST_F(ScreenTransitionTest, InitGroupPutsTheGroupAtItsStartWithoutPlayingIt) {
    Make({{"a", 0}, {"b", 1, true, true}, {"far", 5}});
    transition->InitGroup(0);
    // The group reaches from 0 to 1 and stops there, since 2 is missing. "far" at 5 lies outside
    // it and is left untouched.
    EXPECT_EQ(transition->lastOrder, 1);
    EXPECT_TRUE(Object("a")->GetComponent<MarkTween>()->atStart);
    EXPECT_FALSE(Object("b")->ActiveSelf());
    EXPECT_FALSE(Object("far")->GetComponent<MarkTween>()->atStart);
    Seconds(1);
    EXPECT_TRUE(finished.empty());
}

TEST_F(ScreenTransitionTest, FindAllTweensTakesInactiveOnesAndAFinishOfAForgottenEntryIsLogged) {
    Make({{"a", 0}, {"b", 0}});
    Object("b")->SetActive(false);
    transition->Activate();
    // The list is rebuilt while "a" is still running. Two entries afterwards, not four, show that
    // the old ones are replaced, and the new ones start with order 0 and isNext off. The finish of
    // "a" then finds no entry of its own and is logged.
    transition->FindAllTweens();
    ASSERT_EQ(transition->tweensOnActivate.size(), 2u);
    EXPECT_EQ(transition->tweensOnActivate[0].order, 0);
    EXPECT_FALSE(transition->tweensOnActivate[0].isNext);
    Seconds(kTweenSeconds);
    EXPECT_TRUE(log.Contains("<color=red>currentTween is Null</color>"));
}

TEST_F(ScreenTransitionTest, NothingHappensWhileTransitionsAreSwitchedOff) {
    Make({{"a", 0}, {"b", 1}});
    ScreenTransition::IsTransitionOn = false;
    transition->Activate();
    // Both ways of starting are tried, and neither may play a tween or report an end.
    transition->CurrentOrder(1);
    Seconds(1);
    EXPECT_TRUE(finished.empty());
    EXPECT_TRUE(ended.empty());
}

}  // namespace
