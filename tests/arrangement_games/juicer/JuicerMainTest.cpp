// The juicer played on the simulated clock: the ingredient drop square, the lid, the blender's start and
// stop, the jar, the confetti and the popup, the effect draws, the garnishes and the result's copy.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ActivitySceneTest.h"
#include "LogCapture.h"
#include "activity_framework/drag_drop/DraggableItem.h"
#include "activity_framework/drag_drop/MerrowinDrag.h"
#include "arrangement_games/juicer/JBlender.h"
#include "arrangement_games/juicer/JuiceItemDragHandler.h"
#include "arrangement_games/juicer/JuicerCreationPhase.h"
#include "arrangement_games/juicer/JuicerDecorationPhase.h"
#include "arrangement_games/juicer/JuicerGameController.h"
#include "arrangement_games/juicer/JuicerMenuItemDragHandler.h"
#include "arrangement_games/juicer/JuicerResultPhase.h"
#include "arrangement_games/juicer/JuicerScene.h"
#include "arrangement_games/juicer/JuicerSelectionPhase.h"
#include "arrangement_games/juicer/JuicerTable.h"
#include "arrangement_games/juicer/JuicerTutorialManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/popups/PopupTemplates.h"

namespace {

using com::Merrowin::BakeryArrangement::DraggableItem;
using engine::GameObject;
using engine::Vector3;
using namespace com::Merrowin::juicer;
using Table = JuicerTable;

// Loads the scene anew for each test. The helpers build on one another: Enter, then DropAll, then
// Blend, then ToDecoration, so a change in one shifts the starting point of the tests that use the
// later ones. An ASSERT inside a helper returns only from that helper, and the test itself goes
// on.
class JuicerTest : public testsupport::ActivitySceneTest {
public:
    // The app log goes on and the popup templates are registered before the scene loads. The
    // garnish tests read their proof from log lines, so without the first call they would find
    // none.
    JuicerTest() {
        engine::Log::SetAppLogEnabled(true);
        PopupTemplates::Register();
        RegisterScene(JuicerScene::kName, &JuicerScene::Build, {"MainMenu"});
        Load(JuicerScene::kName);
        Step(2);
    }
    // The switch is static and outlives the fixture, so it is put back here for the tests that run
    // next.
    ~JuicerTest() override { engine::Log::SetAppLogEnabled(false); }

    JuicerGameController* Game() const { return JuicerGameController::instance.Get(); }
    JuicerCreationPhase* Creation() const { return GameObject::FindObjectOfType<JuicerCreationPhase>(true); }
    JBlender* Blender() const { return Creation()->Blender.Get(); }

    // Picks the juice and waits out the picker's pulse.
    void Enter(int juice) {
        // The selection goes straight to the phase's callback, without a click on a picker tile.
        // Ingredient() and StationChild() look up the station by the selected id, so they are of
        // use only after this.
        GameObject::FindObjectOfType<JuicerSelectionPhase>()->OnItemSelected(juice);
        Seconds(1.7);
        ASSERT_EQ(Game()->currentPhase.Get(), Creation());
    }
    GameObject* Mouth() const { return GameObject::Find("BlenderMouth"); }
    GameObject* Ingredient(const std::string& name) const {
        // Searches just the direct children of the chosen juice's station. A scene-wide search by
        // name could return a like-named ingredient from another juice's station. Gives null when
        // the name isn't there, which Drop() checks.
        GameObject* station = Creation()->juicerPlaceholder[static_cast<std::size_t>(Game()->SelectedItemId())].Get();
        for (engine::Transform* child : station->GetTransform()->Children()) {
            if (child->GetGameObject()->Name() == name) return child->GetGameObject();
        }
        return nullptr;
    }
    // The same lookup under a name that suits the children that are no ingredients, such as the
    // jar and the result glass.
    GameObject* StationChild(const std::string& name) const { return Ingredient(name); }
    // Lets the ingredient go `offset` world units from the blender's opening.
    void Drop(GameObject* item, Vector3 offset = {}) {
        ASSERT_NE(item, nullptr);
        // The item is placed first and released second, because the handler judges the drop by
        // where the item stands at the release. No press or drag comes before it.
        item->GetTransform()->SetPosition(Mouth()->GetTransform()->Position() + offset);
        item->GetComponent<JuiceItemDragHandler>()->OnPointerUp(item);
    }
    void DropAll(int juice) {
        const Table::Juice& data = Table::kJuices[static_cast<std::size_t>(juice)];
        // The loop is bounded by the juice's own count, not by the size of the ingredient array.
        // No simulated time passes between the drops, so the lid's wait can be counted from the
        // return of this helper.
        for (int i = 0; i < data.count; ++i) Drop(Ingredient(data.ingredients[static_cast<std::size_t>(i)].name));
    }
    // Runs the making to the end of the blending: lid, start, five seconds, stop.
    void Blend(int juice) {
        // Both presses go to the same button: the first starts the blender, the second stops it.
        // Each wait runs 0.1 past its limit, since the button takes no press before the lid is
        // closed nor while the blending time runs. The jar's time starts at the second press, so
        // callers count from the return.
        Enter(juice);
        DropAll(juice);
        Seconds(Table::kProfile.lidSeconds + 0.1);
        Blender()->StartBtn->OnClick().Invoke();
        Seconds(Table::kProfile.blendSeconds + 0.1);
        Blender()->StartBtn->OnClick().Invoke();
    }
    void ToDecoration(int juice) {
        Blend(juice);
        // The popup's delay begins only when the jar's time is over, so the two add up. The extra
        // 0.2 carries the clock past both.
        Seconds(Table::kProfile.jarSeconds + Table::kProfile.popupSeconds + 0.2);
        GameObject* go = GameObject::Find("LetsGo");
        ASSERT_NE(go, nullptr);
        go->GetComponent<engine::Button>()->OnClick().Invoke();
        Step(2);
        ASSERT_EQ(Game()->currentPhase.Get(), GameObject::FindObjectOfType<JuicerDecorationPhase>(true));
    }
    GameObject* Spot(const char* category) const { return GameObject::Find(category); }
    // A garnish let go `offset` world units from its category's spot.
    void Garnish(const std::string& name, const char* target, Vector3 offset = {}) {
        // Unlike Drop(), this plays the press as well as the release. The target says only where
        // the tile is let go; which spot the garnish belongs to is decided by the tile's own
        // option name.
        GameObject* tile = GameObject::Find(name);
        ASSERT_NE(tile, nullptr);
        auto* handler = tile->GetComponent<JuicerMenuItemDragHandler>();
        handler->OnPointerDown(tile);
        tile->GetTransform()->SetPosition(Spot(target)->GetTransform()->Position() + offset);
        handler->OnPointerUp(tile);
    }

    // A member is built before the constructor's body runs, so the capture is in place when the
    // scene loads. Lines pile up until Clear(), which matters to checks that a line is absent.
    testsupport::LogCapture log;
};

TEST_F(JuicerTest, AnIngredientLandsOnlyInsideTheTwoUnitSquareAroundTheBlender) {
    Enter(0);
    struct Case {
        Vector3 offset;
        bool lands;
    };
    // The limit itself is outside: 1.99 lands and 2.0 does not, on either axis. The last case has
    // a y of 1, well within the limit, and still misses because its x is -2.5, so both axes have
    // to pass.
    const Case cases[] = {{{1.99f, 0, 0}, true},
                          {{0, -1.99f, 0}, true},
                          {{2.0f, 0, 0}, false},
                          {{0, 2.0f, 0}, false},
                          {{-2.5f, 1, 0}, false}};
    for (const Case& c : cases) {
        GameObject* orange = Ingredient("Orange");
        // One orange serves all the cases, and a landing turns it off, so it is turned on again
        // here. The count goes 0, 1, 2 and then stays at 2 through the misses, below the three
        // that would set the lid going for this juice.
        orange->SetActive(true);
        const int before = Creation()->ItemCount;
        Drop(orange, c.offset);
        EXPECT_EQ(orange->ActiveSelf(), !c.lands) << c.offset.x << "," << c.offset.y;
        EXPECT_EQ(Creation()->ItemCount, before + (c.lands ? 1 : 0));
        // A miss goes back to where it rested.
        if (!c.lands) {
            // Pos holds the resting place the handler sends the item back to. The small tolerance
            // allows for float rounding in the transforms.
            EXPECT_NEAR(orange->GetTransform()->Position().x, orange->GetComponent<JuiceItemDragHandler>()->Pos.x,
                        1e-4);
        }
    }
}

TEST_F(JuicerTest, TheLidClosesTwoAndAHalfSecondsAfterTheLastOfFourIngredients) {
    Enter(1);
    ASSERT_EQ(Creation()->TotalItem, 4);
    DropAll(1);
    EXPECT_EQ(Creation()->ItemCount, 4);
    // Samples the lid on both sides of its limit: 0.1 before it, where nothing has changed yet,
    // and, after the next wait of 0.2, 0.1 past it.
    Seconds(Table::kProfile.lidSeconds - 0.1);
    EXPECT_FALSE(Blender()->CloseHandle->ActiveSelf());
    EXPECT_FALSE(Blender()->Pressable());
    Seconds(0.2);
    EXPECT_TRUE(Blender()->CloseHandle->ActiveSelf());
    EXPECT_FALSE(Blender()->OpenHandle->ActiveSelf());
    EXPECT_TRUE(Blender()->Pressable());
    // The picture shows what a press would do: the on picture while the blender waits to be
    // started, the off picture once it runs.
    EXPECT_EQ(Blender()->StartBtn->GetComponent<engine::Image>()->GetSprite(), Blender()->OnBtn);
}

TEST_F(JuicerTest, TheLidWaitsForTheLastIngredient) {
    Enter(1);
    Drop(Ingredient("Strawberry"));
    Drop(Ingredient("Milk"));
    Drop(Ingredient("Sugar"));
    // Three of this juice's four ingredients are in. The wait outlasts the lid's delay by half a
    // second, so a lid timed from any earlier drop would have closed by now.
    Seconds(Table::kProfile.lidSeconds + 0.5);
    EXPECT_FALSE(Blender()->CloseHandle->ActiveSelf());
    EXPECT_FALSE(Blender()->Pressable());
}

TEST_F(JuicerTest, TheBlenderCannotBeStoppedBeforeItsFiveSeconds) {
    Enter(0);
    DropAll(0);
    Seconds(Table::kProfile.lidSeconds + 0.1);
    Blender()->StartBtn->OnClick().Invoke();
    // Running and Pressable are separate states. A start sets the first and clears the second; the
    // end of the blending time only brings Pressable back. The blender goes on running, with its
    // sound, until the second press.
    EXPECT_TRUE(Blender()->Running());
    EXPECT_FALSE(Blender()->Pressable());
    EXPECT_EQ(Blender()->StartBtn->GetComponent<engine::Image>()->GetSprite(), Blender()->OffBtn);
    EXPECT_TRUE(Blender()->GetComponent<engine::AudioSource>()->IsPlaying());
    Seconds(Table::kProfile.blendSeconds - 0.1);
    EXPECT_FALSE(Blender()->Pressable());
    Seconds(0.2);
    EXPECT_TRUE(Blender()->Pressable());
    EXPECT_TRUE(Blender()->Running());
    Blender()->StartBtn->OnClick().Invoke();
    EXPECT_FALSE(Blender()->Running());
    EXPECT_FALSE(Blender()->GetComponent<engine::AudioSource>()->IsPlaying());
}

TEST_F(JuicerTest, TheJarShowsThreeSecondsThenConfettiThenThePopupTwoSecondsLater) {
    // Counting from the stop, the checks fall at jar - 0.1, jar + 0.1, jar + popup - 0.1 and jar +
    // popup + 0.2. The last wait adds confetti - popup and so ends at jar + confetti + 0.2, just
    // after the confetti is due to go. The confetti has to outlast the popup's delay, as it is
    // expected to be still on when the popup opens.
    Blend(0);
    EXPECT_FALSE(Blender()->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(StationChild("Jar")->ActiveSelf());
    EXPECT_TRUE(StationChild("ResultGlass")->ActiveSelf());
    EXPECT_FALSE(StationChild("Orange")->ActiveSelf());
    Seconds(Table::kProfile.jarSeconds - 0.1);
    EXPECT_TRUE(StationChild("Jar")->ActiveSelf());
    EXPECT_FALSE(Creation()->confettiEffect->ActiveSelf());
    Seconds(0.2);
    EXPECT_FALSE(StationChild("Jar")->ActiveSelf());
    EXPECT_TRUE(Creation()->confettiEffect->ActiveSelf());
    Seconds(Table::kProfile.popupSeconds - 0.2);
    EXPECT_EQ(GameObject::Find("LetsGo"), nullptr);
    Seconds(0.3);
    EXPECT_NE(GameObject::Find("LetsGo"), nullptr);
    EXPECT_TRUE(Creation()->confettiEffect->ActiveSelf());
    Seconds(Table::kProfile.confettiSeconds - Table::kProfile.popupSeconds);
    EXPECT_FALSE(Creation()->confettiEffect->ActiveSelf());
}

TEST_F(JuicerTest, ADropPastTheLastIngredientDoesNotCloseTheLidAgain) {
    Enter(0);
    DropAll(0);
    Seconds(Table::kProfile.lidSeconds + 0.1);
    Blender()->StartBtn->OnClick().Invoke();
    // A fourth ingredient of a three-step juice, while the blender runs.
    Creation()->OnItemPlaced(Ingredient("Orange")->GetTransform());
    // Long enough for a second lid to close, which would make the button pressable and show the on
    // picture. It must also stay shorter than the blending time, or the button would become
    // pressable by itself and the check would fail for another reason.
    Seconds(Table::kProfile.lidSeconds + 0.1);
    EXPECT_FALSE(Blender()->Pressable());
    EXPECT_EQ(Blender()->StartBtn->GetComponent<engine::Image>()->GetSprite(), Blender()->OffBtn);
}

TEST_F(JuicerTest, IceClinksOnlyWithTheSoundOn) {
    for (bool sound : {false, true}) {
        // A fresh scene for each round brings back the ice that the round before used up. The
        // sound switch is set after the load and before the drop, so the drop meets the value
        // under test.
        Load(JuicerScene::kName);
        Step(2);
        MerrowinAudioController::Instance()->IsSound = sound;
        Enter(0);
        GameObject* ice = Ingredient(Table::kIceCubes);
        // The source sits on the ice's parent. A landing turns the ingredient itself off, so a
        // source on the ice would go quiet with it.
        auto* clink = ice->GetTransform()->Parent()->GetGameObject()->GetComponent<engine::AudioSource>();
        Drop(ice);
        EXPECT_EQ(clink->IsPlaying(), sound);
    }
    MerrowinAudioController::Instance()->IsSound = true;
}

TEST_F(JuicerTest, EffectsNeverRepeatAndTheFirstIsNeverTheStars) {
    JuicerGameController* game = Game();
    // Three is the least that lets the draw without stars avoid both the stars and the last pick:
    // with effect 1 drawn last, effect 2 is what remains.
    ASSERT_GE(game->Effects.size(), 3u);
    // Marks the stars, at index 0, as the last pick, so the rule against repeats alone keeps them
    // out of the first draw.
    game->PrevRandomVal = 0;
    GameObject* previous = game->GetRandomEffect();
    EXPECT_NE(previous, game->Effects[0].Get());
    // Both draws share the last pick: no two effects in a row are the same, whichever draw made them.
    for (int i = 0; i < 50; ++i) {
        GameObject* next = game->GetRandomEffect();
        EXPECT_NE(next, previous);
        GameObject* noStars = game->GetRandomEffectWithoutStarAnimation();
        EXPECT_NE(noStars, game->Effects[0].Get());
        EXPECT_NE(noStars, next);
        previous = noStars;
    }
}

TEST_F(JuicerTest, TooFewEffectsStillGiveAnEffect) {
    JuicerGameController* game = Game();
    // A copy of the list, so the originals stay at hand while the controller's own list is cut
    // down.
    const auto all = game->Effects;
    game->Effects = {all[0], all[1]};
    game->PrevRandomVal = 1;
    // With two effects and index 1 drawn last, leaving out the stars and the last pick leaves
    // nothing. The draw then repeats index 1 rather than fall back on the stars. A list of one
    // gives its only effect, and an empty one gives null.
    EXPECT_EQ(game->GetRandomEffectWithoutStarAnimation(), all[1].Get());
    game->Effects = {all[0]};
    EXPECT_EQ(game->GetRandomEffect(), all[0].Get());
    game->Effects.clear();
    EXPECT_EQ(game->GetRandomEffect(), nullptr);
    game->Effects = all;
}

TEST_F(JuicerTest, AGarnishDancesOnItsSpotAndASecondReplacesIt) {
    ToDecoration(0);
    GameObject* decor = Spot(Table::kJuiceDecor);
    ASSERT_NE(decor, nullptr);
    JuicerTutorialManager* tutorial = JuicerTutorialManager::instance.Get();
    // The check on the hand further down means something only while the tutorial is on, so the
    // test stops here if it is off.
    ASSERT_TRUE(tutorial->IsTutorialOn());
    Garnish("JuiceDecor3", Table::kJuiceDecor);
    EXPECT_TRUE(log.Contains("YellowUmbrella animation played"));
    // A decoration leaves the hand hidden.
    Seconds(0.6);
    EXPECT_FALSE(tutorial->pointer->ActiveSelf());
    // The spot's own image changes its sprite, so a second garnish of the same kind overwrites the
    // first and no object piles up on the glass.
    EXPECT_EQ(decor->GetComponent<engine::Image>()->GetSprite(), JuicerDecorationPhase::PlacedSprite("JuiceDecor3"));
    Garnish("JuiceDecor1", Table::kJuiceDecor);
    EXPECT_TRUE(log.Contains("PinkUmbrella animation played"));
    EXPECT_EQ(decor->GetComponent<engine::Image>()->GetSprite(), JuicerDecorationPhase::PlacedSprite("JuiceDecor1"));
    Garnish("Fruits1", Table::kFruits);
    EXPECT_TRUE(log.Contains("Kiwi animation played"));
    // A fruit brings the hand back while the tutorial runs.
    Seconds(0.6);
    EXPECT_TRUE(tutorial->pointer->ActiveSelf());
    // The tile goes back to the tray either way.
    EXPECT_NE(GameObject::Find("Fruits1")->GetTransform()->Position().x,
              Spot(Table::kFruits)->GetTransform()->Position().x);
}

TEST_F(JuicerTest, AGarnishOutsideItsSquareOrOfNoSpotPlacesNothing) {
    ToDecoration(0);
    GameObject* fruit = Spot(Table::kFruits);
    const engine::SpritePtr empty = fruit->GetComponent<engine::Image>()->GetSprite();
    // The limit for garnishes is wider than the one for ingredients: 2.81 to the side misses and
    // 2.79 lands. The sprite taken before the first try shows that the miss left the spot
    // untouched.
    Garnish("Fruits2", Table::kFruits, {2.81f, 0, 0});
    EXPECT_EQ(fruit->GetComponent<engine::Image>()->GetSprite(), empty);
    EXPECT_FALSE(log.Contains("Lemon animation played"));
    Garnish("Fruits2", Table::kFruits, {2.79f, 0, 0});
    EXPECT_TRUE(log.Contains("Lemon animation played"));
    // A garnish whose category has no spot never takes the spot of another.
    GameObject* tile = GameObject::Find("Fruits3");
    // The option name decides the category. With a name that has no spot, the tile places nothing,
    // even though it is let go exactly on the fruit spot, and Fruits2 stays there.
    tile->GetComponent<DraggableItem>()->optionName = "Straws";
    log.Clear();
    Garnish("Fruits3", Table::kFruits);
    EXPECT_FALSE(log.Contains("Orange animation played"));
    EXPECT_EQ(fruit->GetComponent<engine::Image>()->GetSprite(), JuicerDecorationPhase::PlacedSprite("Fruits2"));
}

TEST_F(JuicerTest, DoneComesWithBothKindsAndTheResultShowsALargerCopyOfTheGlass) {
    ToDecoration(2);
    GameObject* done = GameObject::Find("DoneButton");
    EXPECT_EQ(done, nullptr);
    Garnish("Fruits4", Table::kFruits);
    // One kind alone isn't enough: the button can be found only after a fruit and a decoration are
    // both placed.
    EXPECT_EQ(GameObject::Find("DoneButton"), nullptr);
    Garnish("JuiceDecor2", Table::kJuiceDecor);
    // The glasses stand in one place: the garnish lands on the banana smoothie's spot, not on a hidden glass's.
    EXPECT_EQ(Spot(Table::kJuiceDecor)->GetComponent<engine::Image>()->GetSprite(),
              JuicerDecorationPhase::PlacedSprite("JuiceDecor2"));
    done = GameObject::Find("DoneButton");
    ASSERT_NE(done, nullptr);
    done->GetComponent<engine::Button>()->OnClick().Invoke();
    Step(2);
    auto* result = GameObject::FindObjectOfType<JuicerResultPhase>(true);
    ASSERT_EQ(Game()->currentPhase.Get(), result);
    GameObject* copy = result->placeholder.Get();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->ActiveSelf());
    EXPECT_FLOAT_EQ(copy->GetTransform()->LocalScale().x, Table::kProfile.resultScale);
    // Tests for a prefix, which leaves room for a suffix on the copy's name.
    EXPECT_EQ(copy->Name().find("BananaSmoothie"), 0u);
    // The reference turns false once its object is destroyed, which the raw pointer couldn't tell.
    // The step after EndPhase() gives the destruction time to happen.
    const engine::Ref<GameObject> kept = copy;
    result->EndPhase();
    Step();
    EXPECT_FALSE(kept);
}

}  // namespace
