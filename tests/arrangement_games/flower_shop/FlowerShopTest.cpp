// The flower shop played by its drops on the simulated clock: the Done gate and its blink, Done coming back
// after a refusal, the drop square, the vase double tap and the watering close-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActivitySceneTest.h"
#include "activity_framework/SceneHooks.h"
#include "activity_framework/drag_drop/DraggableItem.h"
#include "activity_framework/drag_drop/MerrowinDrag.h"
#include "activity_framework/game_menus/SubMenuController.h"
#include "activity_framework/overlay/GameHUDManager.h"
#include "activity_framework/phases/GameController.h"
#include "activity_framework/placeholders/PlaceHolder.h"
#include "arrangement_games/flower_shop/FlowerDecorationPhase.h"
#include "arrangement_games/flower_shop/FlowerGameController.h"
#include "arrangement_games/flower_shop/FlowerItemDragHandler.h"
#include "arrangement_games/flower_shop/FlowerPotDataController.h"
#include "arrangement_games/flower_shop/FlowerSelectionPhase.h"
#include "arrangement_games/flower_shop/FlowerShopScene.h"
#include "arrangement_games/flower_shop/FlowerShopTable.h"
#include "arrangement_games/flower_shop/OpenVaseSelection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace {

using com::Merrowin::BakeryArrangement::DraggableItem;
using com::Merrowin::Core::GameController;
using com::Merrowin::Core::GameHUDManager;
using engine::GameObject;
using engine::Vector3;
using Table = FlowerShopTable;

// Plays the shop scene by drops of vases, flowers and decorations, each aimed at a target named
// after its category and pot number. Enter must come first, since it fills phase, handler, hud and
// targets, and it must run again after every Load because those belong to the loaded scene. The
// drops change the pots' state, PressDone then asks the phase to judge it, and the tests read the
// outcome from the lock, the blink, the button and the phase index.
class FlowerShopTest : public testsupport::ActivitySceneTest {
public:
    // The present hooks are copied in the initialiser list, which runs before the body registers
    // the shop's own, so the copy holds what was there before.
    FlowerShopTest() : savedHooks(com::Merrowin::Core::SceneHooks::For(FlowerShopScene::kName)) {
        FlowerDecorationPhase::RegisterSceneHooks();
        RegisterScene(FlowerShopScene::kName, &FlowerShopScene::Build, {"MainMenu"});
        Load(FlowerShopScene::kName);
        Step(2);
    }
    // For gives a reference to the scene's entry, so this assignment writes the saved hooks back
    // for the tests that follow.
    ~FlowerShopTest() override { com::Merrowin::Core::SceneHooks::For(FlowerShopScene::kName) = savedHooks; }

    // Picks the shop and waits out the pulse; a drag handler like a sub-menu button's takes the drops.
    void Enter(int shop) {
        GameObject::FindObjectOfType<FlowerSelectionPhase>()->OnItemSelected(shop);
        Seconds(0.9);
        phase = FlowerDecorationPhase::Instance.Get();
        ASSERT_NE(phase, nullptr);
        ASSERT_EQ(GameController::Instance()->currentPhase.Get(), phase);
        GameObject* probe = GameObject::Create("Probe", phase->GetTransform());
        probe->AddComponent<com::Merrowin::Events::MerrowinDrag>();
        handler = probe->AddComponent<FlowerItemDragHandler>();
        // Kept apart from the handler's own list, because Drop narrows that list to one target
        // each time and the full set is still needed to find the next.
        targets =
            GameObject::FindObjectOfType<com::Merrowin::BakeryArrangement::SubMenuController>(true)->ChosenTargets();
        hud = GameHUDManager::SP.Get();
        Step();
    }
    GameObject* Target(const std::string& name) const {
        for (const auto& target : targets) {
            if (target && target->Name() == name) return target.Get();
        }
        return nullptr;
    }
    FlowerPotDataController* Pot(int n) const {
        // Pots count from zero within the shop that was picked, so the selection has to be made
        // before this is called.
        return phase->ShopPots(GameController::Instance()->SelectedItemId())[static_cast<std::size_t>(n)]
            ->GetComponent<FlowerPotDataController>();
    }
    // A copy of `item` of `category` let go `offset` world units from the centre of target `name`.
    void Drop(const std::string& category, const std::string& item, const std::string& name, Vector3 offset = {}) {
        GameObject* target = Target(name);
        // A missing target ends the helper here, before anything is dropped.
        ASSERT_NE(target, nullptr) << name;
        // Only that target: the nearest search follows the pointer, which the test does not move.
        handler->snapPositions = {target};
        GameObject* copy = GameObject::Create(item, phase->GetTransform());
        // Category and item name travel separately: optionName carries the category, the object's
        // name tells which picture is put on.
        copy->AddComponent<DraggableItem>()->optionName = category;
        copy->GetTransform()->SetPosition(target->GetTransform()->Position() + offset);
        handler->OnPointerUp(copy);
        Step();
    }
    // The pot number follows the category in the target's name, so Vase(1), Flower(1) and Pot(1)
    // all speak of the same pot.
    void Vase(int pot) { Drop(Table::kVases, "Vase1", Table::kVases + std::to_string(pot)); }
    void Flower(int pot) { Drop(Table::kFlowers, "Flower2", Table::kFlowers + std::to_string(pot)); }
    void Ribbon(int pot) { Drop(Table::kDecorations, "Ribbon", Table::kDecorations + std::to_string(pot)); }
    // Done pressed and its pulse played.
    void PressDone() {
        // Done is shown by hand first, so a press can be tried in any state of the pots, even when
        // the game has not offered the button.
        hud->SetActiveDoneButton(true);
        hud->OnDoneClicked();
        Step();
    }
    bool Red(int pot) const {
        return Pot(pot)->GetComponent<engine::Image>()->GetColor() == FlowerPotDataController::kRed;
    }

    const com::Merrowin::Core::SceneHooks::Hooks savedHooks;
    FlowerDecorationPhase* phase = nullptr;
    FlowerItemDragHandler* handler = nullptr;
    GameHUDManager* hud = nullptr;
    std::vector<engine::Ref<GameObject>> targets;
};

// A pot counts as begun as soon as anything stands in it and as finished once it has both vase and
// flower; a decoration is not needed but does begin it. Pot 1 is the one each case arranges, while
// pot 0 is always finished and pot 2 always empty for comparison.
TEST_F(FlowerShopTest, DoneWaitsForEveryBegunPotAndOnlyThoseBlink) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; they get the
        // fixture as their argument.
        void (*arrange)(FlowerShopTest&);
        bool blocks;
    };
    const Case kCases[] = {
        {"nothing touched", [](FlowerShopTest&) {}, false},
        {"a vase only", [](FlowerShopTest& t) { t.Vase(1); }, true},
        {"a flower only", [](FlowerShopTest& t) { t.Flower(1); }, true},
        {"a decoration only", [](FlowerShopTest& t) { t.Ribbon(1); }, true},
        {"a decoration shown once, then hidden",
         [](FlowerShopTest& t) {
             t.Ribbon(1);
             // The check runs while the ribbon is visible, so the pot has noted it. Hiding the
             // ribbon afterwards must not make the pot count as untouched again.
             t.Pot(1)->StartCheckingData();
             t.Target(std::string(Table::kDecorations) + "1")
                 ->GetTransform()
                 ->Find("Ribbon")
                 ->GetGameObject()
                 ->SetActive(false);
         },
         true},
        {"a finished pot with its decoration",
         [](FlowerShopTest& t) {
             // The decoration goes in first, so this case also shows that a pot begun by it is
             // released by vase and flower.
             t.Ribbon(1);
             t.Vase(1);
             t.Flower(1);
         },
         false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Drops stay in the scene, so each case needs a newly loaded one.
        Load(FlowerShopScene::kName);
        Step(2);
        Enter(0);
        Vase(0);
        Flower(0);  // pot 0 is finished in every case
        c.arrange(*this);
        PressDone();
        EXPECT_EQ(phase->LockButtonClick, c.blocks);
        EXPECT_EQ(Pot(1)->Blinking(), c.blocks);
        EXPECT_FALSE(Pot(0)->Blinking()) << "a finished pot never blinks";
        EXPECT_FALSE(Pot(2)->Blinking()) << "an empty pot never blinks";
        Seconds(0.3);
        // A refused press leaves the game in phase 1, the decorating; an accepted one has moved it
        // to phase 2 within the 0.3 s.
        EXPECT_EQ(GameController::Instance()->PhaseIndex(), c.blocks ? 1 : 2);
    }
}

// The ribbon makes pot 2 begun, so the first press is refused and the button goes. The vase alone
// changes nothing, and the flower completes the pot and brings Done back without another press.
TEST_F(FlowerShopTest, ARefusedDoneComesBackOnceTheBlockingPotIsFinishedByAnyCategory) {
    Enter(1);
    Ribbon(2);
    PressDone();
    ASSERT_TRUE(phase->DoneRefused());
    EXPECT_FALSE(hud->doneButton->ActiveSelf());
    Vase(2);
    EXPECT_FALSE(hud->doneButton->ActiveSelf()) << "still only begun";
    Flower(2);
    EXPECT_TRUE(hud->doneButton->ActiveSelf()) << "the child is never left without a way to finish";
    // The refusal is cleared along with the button's return, so the next press is judged afresh
    // and goes through.
    EXPECT_FALSE(phase->DoneRefused());
    PressDone();
    Seconds(0.3);
    EXPECT_EQ(GameController::Instance()->PhaseIndex(), 2);
}

TEST_F(FlowerShopTest, TheBlinkStepsRedAndWhiteEveryHalfSecondAndEndsWhite) {
    Enter(0);
    Vase(1);
    auto* highlight = Pot(1)->GetComponent<engine::Image>();
    EXPECT_FALSE(highlight->Enabled()) << "the vase stands where the outline was";
    PressDone();
    ASSERT_TRUE(Pot(1)->Blinking());
    // The vase had switched the outline off, so the blink has to switch it on to be seen and must
    // remember to hide it again at the end.
    EXPECT_TRUE(highlight->Enabled()) << "shown for the blink";
    // Sampled in the middle of each half second.
    const bool kRed[] = {true, false, true, true, true, false, true, true};
    // A quarter second puts each sample in the middle of its half second, away from the moment the
    // colour changes, where one step could decide the result.
    Seconds(0.25);
    for (std::size_t n = 0; n < std::size(kRed); ++n) {
        EXPECT_EQ(Red(1), kRed[n]) << "at " << 0.25 + 0.5 * static_cast<double>(n) << " s";
        // The table's pattern is asked at the same times as the running pot. For n = 5 that is
        // 0.25 + 2.5 = 2.75 s, one of the two white samples; the other is at 0.75 s.
        EXPECT_EQ(Table::BlinkRedAt(0.25 + 0.5 * static_cast<double>(n)), kRed[n]);
        Seconds(0.5);
    }
    // Eight samples of half a second after the first quarter bring the clock to 4.25 s, past the
    // end of the last half second.
    EXPECT_FALSE(Pot(1)->Blinking());
    // The colour has to end on white, otherwise an outline shown later would still be tinted red.
    EXPECT_EQ(highlight->GetColor(), FlowerPotDataController::kWhite);
    EXPECT_FALSE(highlight->Enabled()) << "hidden again behind its vase";
}

// Both axes must be under two units, each by itself: (1.99, 1.99) is about 2.8 units away in a
// straight line and is taken, while exactly 2 on one axis is a miss.
TEST_F(FlowerShopTest, ADropIsTakenOnlyStrictlyInsideTheTwoUnitSquare) {
    struct Case {
        Vector3 offset;
        bool taken;
    };
    const Case kCases[] = {
        {{1.99f, 1.99f, 0}, true}, {{2.0f, 0, 0}, false}, {{0, -2.0f, 0}, false}, {{-1.99f, 0, 0}, true}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.offset.x) + ", " + std::to_string(c.offset.y));
        Load(FlowerShopScene::kName);
        Step(2);
        Enter(0);
        Drop(Table::kVases, "Vase2", std::string(Table::kVases) + "0", c.offset);
        auto* vase = Target(std::string(Table::kVases) + "0");
        EXPECT_EQ(FlowerPotDataController::Placed(vase), c.taken);
        EXPECT_EQ(vase->GetComponent<engine::Image>()->GetSprite() == FlowerItemDragHandler::PlacedSprite("Vase2"),
                  c.taken);
    }
}

TEST_F(FlowerShopTest, TheWateringCanAndTheWallsGiveNoBurst) {
    // The item's name comes first and its category second, the reverse of the order Drop takes
    // them in.
    EXPECT_FALSE(FlowerItemDragHandler::Celebrates(Table::kWateringCan, Table::kWatering));
    EXPECT_FALSE(FlowerItemDragHandler::Celebrates("ShopBG2", Table::kBackground));
    EXPECT_TRUE(FlowerItemDragHandler::Celebrates("Vase1", Table::kVases));
    EXPECT_TRUE(FlowerItemDragHandler::Celebrates("Ribbon", Table::kDecorations));
}

TEST_F(FlowerShopTest, ASecondTapWithinASecondOnAPlacedVaseOpensTheVaseLooks) {
    Enter(0);
    auto* restyle = Target(std::string(Table::kVases) + "0")->GetComponent<OpenVaseSelection>();
    ASSERT_NE(restyle, nullptr);
    GameObject* panel = restyle->panel.Get();
    restyle->OpenPanel();
    restyle->OpenPanel();
    EXPECT_FALSE(panel->ActiveSelf()) << "no vase shown yet";
    // Taps on an empty spot are not counted, so they cannot pair up with a later tap once a vase
    // stands there.
    EXPECT_EQ(restyle->count, 0);
    Vase(0);
    struct Case {
        double gap;
        bool opens;
    };
    for (const Case c : {Case{0.8, true}, Case{1.2, false}}) {
        SCOPED_TRACE(c.gap);
        panel->SetActive(false);
        // The case before may have left the panel open or a tap counted, and either would decide
        // this case before its own taps.
        restyle->count = 0;
        restyle->OpenPanel();
        Seconds(c.gap);
        restyle->OpenPanel();
        EXPECT_EQ(panel->ActiveSelf(), c.opens);
        // Longer than the one second in which taps belong together, so the last tap here cannot
        // join the next case's first.
        Seconds(1.1);
    }
}

TEST_F(FlowerShopTest, WateringShowsTheCloseUpOfAFinishedPotOnly) {
    Enter(0);
    GameObject* closeUp = GameObject::Find(FlowerDecorationPhase::kWaterSprayCanvas);
    EXPECT_EQ(closeUp, nullptr) << "hidden at the start";
    Vase(0);
    Drop(Table::kWatering, Table::kWateringCan, std::string(Table::kWatering) + "0");
    // Here null means not shown, since Find does not return the close-up while it is hidden; the
    // pot has a vase but no flower, so it is not finished.
    EXPECT_EQ(GameObject::Find(FlowerDecorationPhase::kWaterSprayCanvas), nullptr) << "no flower yet";
    EXPECT_EQ(GameObject::Find(Table::kWateringCan), nullptr) << "the watering target hid itself";
    Flower(0);
    Drop(Table::kCards, "MessageCard2", std::string(Table::kCards) + "0");
    // The watering target has hidden itself after the first try, yet the second drop works because
    // targets still refers to it.
    Drop(Table::kWatering, Table::kWateringCan, std::string(Table::kWatering) + "0");
    closeUp = GameObject::Find(FlowerDecorationPhase::kWaterSprayCanvas);
    ASSERT_NE(closeUp, nullptr);
    std::vector<GameObject*> slots;
    // The slots share one name, so they are gathered by walking the children, hidden ones
    // included, and told apart by their order.
    for (engine::Transform* child : closeUp->GetTransform()->Children()) {
        if (child->GetGameObject()->Name() == "CardSlot") slots.push_back(child->GetGameObject());
    }
    ASSERT_EQ(slots.size(), 2u);
    EXPECT_FALSE(slots[0]->ActiveSelf());
    EXPECT_TRUE(slots[1]->ActiveSelf()) << "the card turned to 350 degrees takes the second slot";
    Seconds(Table::kProfile.wateringSeconds + 0.1);
    EXPECT_EQ(GameObject::Find(FlowerDecorationPhase::kWaterSprayCanvas), nullptr);
    // The slot is hidden again along with the close-up, so a card shown for this pot does not stay
    // on for the next.
    EXPECT_FALSE(slots[1]->ActiveSelf());
}

// The limit is exclusive: 300 degrees still gives slot 0, while 300.5 gives slot 1. No scene is
// needed, as the table answers from the angle alone.
TEST(FlowerShopTableTest, ACardTurnedPastThreeHundredDegreesTakesTheSecondSlot) {
    struct Case {
        float degrees;
        int slot;
    };
    for (const Case c : {Case{350, 1}, Case{10, 0}, Case{300, 0}, Case{300.5f, 1}, Case{0, 0}}) {
        EXPECT_EQ(Table::CardSlot(c.degrees), c.slot) << c.degrees;
    }
}

TEST_F(FlowerShopTest, CelebrationsNeverRepeatTheLastPickAndOneTemplateIsAlwaysIt) {
    // The controller exists as soon as the scene is loaded, so this test does without Enter.
    auto* game = FlowerGameController::instance.Get();
    ASSERT_NE(game, nullptr);
    ASSERT_GE(game->Effects.size(), 2u);
    EXPECT_NE(game->GetRandomEffect(), game->Effects[0].Get()) << "the first pick is never the first template";
    for (int n = 0; n < 50; ++n) {
        const int before = game->PrevRandomVal;
        game->GetRandomEffect();
        // The remembered index is compared, not the template, so each draw is checked against the
        // one just before it.
        EXPECT_NE(game->PrevRandomVal, before);
    }
    game->Effects.resize(1);
    EXPECT_EQ(game->GetRandomEffect(), game->Effects[0].Get());
    game->Effects.clear();
    EXPECT_EQ(game->GetRandomEffect(), nullptr);
}

}  // namespace
