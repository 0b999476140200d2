/*
 * Walks the hint through a category menu and checks which category pulses, how far Count has moved
 * and whether the menu has scrolled. After Start the children are listed at 0.4 s and the first
 * one pulses about 0.1 s later. From then on StopAnimation puts the categories back at rest, and
 * NextAnim with an option not used before moves the hint one category on, up to the last. A test
 * enters its scene before it builds the menu, because the scene decides whether the menu scrolls.
 */
#include "ui/hints/MenuButtonAnimation.h"

#include <gtest/gtest.h>

#include <string>

#include "HintTest.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/paging/ScrollButtonHandler.h"

namespace {

// A vertical category menu of five buttons with its step scroller, and the hint on another object.
class MenuButtonAnimationTest : public hinttest::HintTest {
public:
    void Build(int categories = 5) {
        menu = MakeRow("Categories", categories);
        layout = menu->AddComponent<engine::VerticalLayoutGroup>();
        scroller = menu->AddComponent<ScrollButtonHandler>();
        hint = engine::GameObject::Create("Hint")->AddComponent<MenuButtonAnimation>();
        hint->ContentParentObj = menu;
        hint->StarAnimPos = {1.2f, 1.2f, 1.0f};
        hint->ScrollVal = 150.0f;
        Step();        // Start
        // Start took place in the Step above, so 0.6 s covers both the listing at 0.4 s and the
        // first pulse after it.
        Seconds(0.6);  // the first category's pulse
    }
    // A right drop of an item of `option`, as the category button and the drag handler do it: the tap on
    // the category stops the hint, the drop names the option.
    void UseOption(const std::string& option) {
        // The stop comes first, so the category that was pulsing is back at rest before NextAnim
        // starts another.
        hint->StopAnimation();
        hint->NextAnim(option);
        Seconds(0.5);  // the next pulse (NextAnimSpeed 0.2) and any scroll (0.3 s)
    }

    engine::GameObject* menu = nullptr;
    engine::VerticalLayoutGroup* layout = nullptr;
    ScrollButtonHandler* scroller = nullptr;
    MenuButtonAnimation* hint = nullptr;
};

TEST_F(MenuButtonAnimationTest, HintsTheFirstCategoryHalfASecondAfterStart) {
    EnterScene("KidsSalon");
    menu = MakeRow("Categories", 3);
    hint = engine::GameObject::Create("Hint")->AddComponent<MenuButtonAnimation>();
    hint->ContentParentObj = menu;
    Step();
    EXPECT_EQ(MenuButtonAnimation::instance.Get(), hint);
    // With the frame already stepped this is about 0.47 s, between the listing at 0.4 s and the
    // pulse at 0.5 s. The next 0.1 s goes past the pulse.
    Seconds(0.45);
    EXPECT_EQ(hint->mylist.size(), 3u) << "the children are listed after 0.4 s";
    EXPECT_FALSE(Pulsing(Child(menu, 0)));
    Seconds(0.1);
    EXPECT_EQ(hint->randomObject.Get(), Child(menu, 0));
    EXPECT_TRUE(Pulsing(Child(menu, 0)));
    // FirstClick turns false once a pulse has started and true again when the hint is stopped.
    EXPECT_FALSE(hint->FirstClick);
}

TEST_F(MenuButtonAnimationTest, EachNewOptionMovesTheHintOneCategoryOnAndRepeatsChangeNothing) {
    EnterScene("BakeryMain");
    Build();
    UseOption("Flour");
    EXPECT_EQ(hint->Count, 1);
    EXPECT_TRUE(Pulsing(Child(menu, 1)));
    EXPECT_FALSE(Pulsing(Child(menu, 0)));
    EXPECT_FLOAT_EQ(ScaleX(Child(menu, 0)), 1.0f) << "the stopped category is back at ResetPos";

    UseOption("Flour");  // a second item of the same category
    EXPECT_EQ(hint->Count, 1);
    EXPECT_EQ(hint->MyStringlist.size(), 1u);
    EXPECT_FALSE(Pulsing(Child(menu, 1))) << "only a new option starts the hint again";
    EXPECT_FALSE(Pulsing(Child(menu, 2)));

    // Three new options take Count from 1 to 4, the last index of five categories. The next one,
    // Butter, is new as well but has no category left to move to.
    for (const char* option : {"Sugar", "Eggs", "Milk"}) UseOption(option);
    EXPECT_EQ(hint->Count, 4);
    EXPECT_TRUE(Pulsing(Child(menu, 4)));
    UseOption("Butter");
    EXPECT_EQ(hint->Count, 4) << "the walk ends at the last category";
    EXPECT_EQ(hint->randomObject.Get(), Child(menu, 4));
}

TEST_F(MenuButtonAnimationTest, ScrollsTheMenuFromTheThirdStepExceptInScenesWhoseMenuFits) {
    struct Case {
        const char* scene;
        bool scrolls;
    };
    const Case cases[] = {{"KidsSalon", true}, {"BakeryMain", false}, {"FarmAnimals", false}, {"KidsMusicMain", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        EnterScene(c.scene);
        // Six categories keep the four options used below clear of the end of the walk, where
        // Count would stop rising.
        Build(6);
        const float start = menu->GetTransform()->Position().y;
        UseOption("a");
        UseOption("b");
        EXPECT_FLOAT_EQ(menu->GetTransform()->Position().y, start) << "no scroll in the first two steps";
        // The third new option scrolls by ScrollVal, 150, and the fourth by 150 more, which makes
        // 300 from the start. UseOption waits long enough for the scroll to finish before the
        // position is read.
        UseOption("c");
        EXPECT_EQ(hint->Count, 3);
        EXPECT_FLOAT_EQ(menu->GetTransform()->Position().y, c.scrolls ? start + 150.0f : start);
        UseOption("d");
        EXPECT_FLOAT_EQ(menu->GetTransform()->Position().y, c.scrolls ? start + 300.0f : start);
    }
}

TEST_F(MenuButtonAnimationTest, TheLayoutIsOnWhileTheFirstCategoriesPulseAndAfterEveryStop) {
    EnterScene("KidsSalon");
    Build();
    EXPECT_TRUE(layout->Enabled());
    // Switched off by hand, so that finding it on again can only be the work of the stop that
    // follows. The same is done before ScrollButtonPressed.
    layout->SetEnabled(false);
    hint->StopAnimation();
    EXPECT_TRUE(layout->Enabled());
    EXPECT_TRUE(hint->FirstClick);
    layout->SetEnabled(false);
    hint->ScrollButtonPressed();
    EXPECT_TRUE(layout->Enabled());
}

TEST_F(MenuButtonAnimationTest, StopCancelsTheFirstPulseStillPending) {
    EnterScene("KidsSalon");
    menu = MakeRow("Categories", 3);
    hint = engine::GameObject::Create("Hint")->AddComponent<MenuButtonAnimation>();
    hint->ContentParentObj = menu;
    Step();
    Seconds(0.45);  // listed, not yet pulsing
    hint->StopAnimation();
    // The pulse was due about 0.05 s after the stop, so a full second shows that it was cancelled
    // and not merely late.
    Seconds(1);
    EXPECT_FALSE(Pulsing(Child(menu, 0)));
}

TEST_F(MenuButtonAnimationTest, AnOptionUsedWhileAnotherCategoryPulsesLeavesNoCategoryMidPulse) {
    EnterScene("KidsSalon");
    Build();
    Seconds(0.25);           // category 0 is part way through a swing
    hint->NextAnim("Comb");  // a drop without a category tap first
    Seconds(0.5);
    EXPECT_EQ(hint->randomObject.Get(), Child(menu, 1));
    EXPECT_TRUE(Pulsing(Child(menu, 0))) << "no tap stopped it, so the first pulse goes on";
    // By now randomObject names category 1 while category 0 still pulses, so the stop has to reset
    // both and not just the current one.
    hint->StopAnimation();
    EXPECT_FALSE(Pulsing(Child(menu, 0)));
    EXPECT_FLOAT_EQ(ScaleX(Child(menu, 0)), 1.0f);
    EXPECT_FLOAT_EQ(ScaleX(Child(menu, 1)), 1.0f);
}

TEST_F(MenuButtonAnimationTest, AMenuWithoutCategoriesOrAListNotYetMadeGivesNoHintAndNoCrash) {
    EnterScene("KidsSalon");
    menu = MakeRow("Categories", 0);
    hint = engine::GameObject::Create("Hint")->AddComponent<MenuButtonAnimation>();
    hint->ContentParentObj = menu;
    Step();
    // An option that arrives while nothing is listed must leave Count at 0 and must not touch a
    // category.
    hint->NextAnim("early");  // before anything is listed
    Seconds(1);
    EXPECT_FALSE(hint->randomObject);
    EXPECT_EQ(hint->Count, 0);
    EXPECT_TRUE(hint->FirstClick);

    engine::GameObject* late = MakeRow("LateMenu", 4);
    auto* early = engine::GameObject::Create("EarlyHint")->AddComponent<MenuButtonAnimation>();
    early->ContentParentObj = late;
    Step();
    early->NextAnim("before the list");  // 0.4 s have not passed
    EXPECT_EQ(early->Count, 0);
    // The early option does not use up the first hint: once the list is made, category 0 pulses as
    // usual.
    Seconds(1);
    EXPECT_TRUE(Pulsing(Child(late, 0)));
}

}  // namespace
