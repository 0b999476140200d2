// The ice-cream maker played by its drops on the simulated clock: the drop square around a spot, the
// poofs, the treats' clips (also the names of another treat's clip), the copy no sub-item takes, the
// effect picker, the banner's room and the finished treat's place beside the popup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActivitySceneTest.h"
#include "activity_framework/SceneHooks.h"
#include "activity_framework/drag_drop/DraggableItem.h"
#include "activity_framework/drag_drop/MerrowinDrag.h"
#include "activity_framework/game_menus/SubMenuController.h"
#include "activity_framework/overlay/GameHUDManager.h"
#include "arrangement_games/icecream_maker/IcecreamCollectStarsPopup.h"
#include "arrangement_games/icecream_maker/IcecreamDecorationPhase.h"
#include "arrangement_games/icecream_maker/IcecreamGameController.h"
#include "arrangement_games/icecream_maker/IcecreamGameOverPhase.h"
#include "arrangement_games/icecream_maker/IcecreamItemDragHandler.h"
#include "arrangement_games/icecream_maker/IcecreamMakerScene.h"
#include "arrangement_games/icecream_maker/IcecreamSelectionPhase.h"
#include "arrangement_games/icecream_maker/IcecreamTable.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/constants/MerrowinGameConstants.h"
#include "foundation/startup/TheAllMotherOfInit.h"
#include "foundation/state/LocalDataManager.h"

namespace {

using com::Merrowin::BakeryArrangement::DraggableItem;
using engine::GameObject;
using engine::Vector3;
using Table = IcecreamTable;

// Plays the maker by drops on the spots of the chosen treat and reads the results from the spots'
// images, animators and positions. Enter picks the treat and prepares the handler, and must be
// repeated after each Load, because handler and spots belong to the loaded scene. Drop does not
// advance the clock, so a test steps for itself before it looks at anything that takes effect
// later. Several checks skip the drop and call the clip choice, the Done hook or the result phase
// directly, to test that part alone.
class IcecreamMakerTest : public testsupport::ActivitySceneTest {
public:
    IcecreamMakerTest() {
        IcecreamGameController::RegisterSceneHooks();
        RegisterScene(IcecreamMakerScene::kName, &IcecreamMakerScene::Build, {"MainMenu"});
        Load(IcecreamMakerScene::kName);
        Step(2);
    }
    // The hooks are static and would otherwise outlast this fixture.
    ~IcecreamMakerTest() override { com::Merrowin::Core::SceneHooks::Clear(); }

    // Picks the treat and waits out the pulse; a drag handler like a sub-menu button's takes the drops.
    void Enter(int treat) {
        GameObject::FindObjectOfType<IcecreamSelectionPhase>()->OnItemSelected(treat);
        Seconds(1.0);
        // The treat must be the active one before the spots are read, since they are the targets
        // of the chosen treat.
        ASSERT_EQ(IcecreamDecorationPhase::ActiveTreat(), treat);
        GameObject* probe = GameObject::Create("Probe", IcecreamDecorationPhase::Instance->GetTransform());
        probe->AddComponent<com::Merrowin::Events::MerrowinDrag>();
        handler = probe->AddComponent<IcecreamItemDragHandler>();
        handler->snapPositions =
            GameObject::FindObjectOfType<com::Merrowin::BakeryArrangement::SubMenuController>(true)->ChosenTargets();
        Step();
    }
    GameObject* Spot(const std::string& name) const {
        for (const auto& target : handler->snapPositions) {
            if (target && target->Name() == name) return target.Get();
        }
        return nullptr;
    }
    // A copy of `item` of `category` let go `offset` world units from the spot's centre.
    GameObject* Drop(const std::string& category, const std::string& item, GameObject& spot, Vector3 offset = {}) {
        // The copy is returned so that a test can follow what becomes of it; a caller that goes on
        // to step should hold it by a Ref, because the object may be destroyed by then.
        GameObject* copy = GameObject::Create(item, IcecreamDecorationPhase::Instance->GetTransform());
        copy->AddComponent<DraggableItem>()->optionName = category;
        copy->GetTransform()->SetPosition(spot.GetTransform()->Position() + offset);
        handler->OnPointerUp(copy);
        return copy;
    }
    static GameObject* Treat() { return IcecreamDecorationPhase::TreatGroup(IcecreamDecorationPhase::ActiveTreat()); }
    static engine::Animator* AnimatorOn(const std::string& spot) {
        engine::Transform* found = Treat()->GetTransform()->Find(spot);
        // Not every treat has every spot, the lolly for one has no fruits, so a missing spot gives
        // nullptr instead of an error.
        return found ? found->GetGameObject()->GetComponent<engine::Animator>() : nullptr;
    }

    IcecreamItemDragHandler* handler = nullptr;
};

// Each axis must be under four units by itself. (-3.99, -3.99) is about 5.6 units away in a
// straight line and is taken, while (3.99, 4.01) is refused for its y alone.
TEST_F(IcecreamMakerTest, ADropIsTakenOnlyStrictlyInsideTheFourUnitSquare) {
    Enter(Table::kCone);
    GameObject* sauce = Spot("SauceSpot");
    ASSERT_NE(sauce, nullptr);
    auto* image = sauce->GetComponent<engine::Image>();
    // The empty spot's own sprite is kept, so that every case can start from the look the scene
    // gave it.
    const engine::SpritePtr empty = image->GetSprite();
    struct Case {
        Vector3 offset;
        bool taken;
    };
    const Case kCases[] = {
        {{3.99f, 0, 0}, true}, {{4, 0, 0}, false},          {{0, 3.99f, 0}, true},
        {{0, -4, 0}, false},   {{-3.99f, -3.99f, 0}, true}, {{3.99f, 4.01f, 0}, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.offset.x) + ", " + std::to_string(c.offset.y));
        image->SetSprite(empty);
        // A hit sets the alpha to full, so it is put back to zero too; else a miss after a hit
        // would seem taken.
        image->SetAlpha(0);
        Drop("Sauce", "ChocoSauce", *sauce, c.offset);
        EXPECT_EQ(image->GetSprite() == IcecreamItemDragHandler::PlacedSprite("ChocoSauce"), c.taken);
        EXPECT_EQ(image->Alpha() == 1.0f, c.taken);
        Step();
    }
}

TEST_F(IcecreamMakerTest, AFruitsPoofIsSmallerThanAnyOtherAndGoesAfterTwoSeconds) {
    Enter(Table::kCup);
    auto poofScale = [&](const std::string& category, const std::string& item, const std::string& spot) {
        Drop(category, item, *Spot(spot));
        Step();
        engine::Transform* poof = Treat()->GetTransform()->Find("Poof");
        // Without a poof the scale counts as 0, which fails the comparisons below instead of
        // reading through a null pointer.
        const float scale = poof ? poof->LocalScale().x : 0.0f;
        Seconds(2.1);
        // The poof is found by name, so it must be gone before the next item is dropped, or the
        // next search could meet the old one.
        EXPECT_EQ(Treat()->GetTransform()->Find("Poof"), nullptr) << item;
        return scale;
    };
    EXPECT_FLOAT_EQ(poofScale("Fruits", "fruit2", "FruitsSpot"), 2.0f);
    EXPECT_FLOAT_EQ(poofScale("Sauce", "VanillaSauce", "SauceSpot"), 5.0f);
    EXPECT_FLOAT_EQ(poofScale("Toppings", "Toppings3", "ToppingsSpot"), 5.0f);
}

// The item's exact name and the treat together choose the clip. Capitals matter: "Toppings2" plays
// on the cone and "toppings1" does not, while the lolly knows "toppings3" and not "Toppings1". In
// the same way the chocolate sauce is "ChocoSauce" on cone and lolly but "ChocolateSauce" on the
// cup.
TEST_F(IcecreamMakerTest, EachItemPlaysItsTreatsClipAndAnotherTreatsNameNothing) {
    struct Case {
        int treat;
        const char* item;
        const char* spot;  // nullptr: no clip plays
        const char* clip;
    };
    const Case kCases[] = {
        {Table::kCone, "Vanilla", "SauceSpot", "VenillaAnimation"},
        {Table::kCone, "ChocoSauce", "SauceSpot", "ChocoSauceAnimation"},
        {Table::kCone, "Toppings2", "ToppingsSpot", "Topping2"},
        {Table::kCone, "fruit5", "FruitsSpot", "fruit5Animation"},
        {Table::kCone, "VanillaSauce", nullptr, nullptr},
        {Table::kCone, "toppings1", nullptr, nullptr},
        {Table::kLolly, "ChocoSauce", "SauceSpot", "ChocoSauce"},
        {Table::kLolly, "VanillaSauce", "SauceSpot", "VenillaSauce"},
        {Table::kLolly, "toppings3", "ToppingsSpot", "Topping3"},
        {Table::kLolly, "Toppings1", nullptr, nullptr},
        {Table::kLolly, "fruit1", nullptr, nullptr},
        {Table::kLolly, "Vanilla", nullptr, nullptr},
        {Table::kCup, "ChocolateSauce", "SauceSpot", "ChocoSauce"},
        {Table::kCup, "VanillaSauce", "SauceSpot", "VenillaSauce"},
        {Table::kCup, "Toppings1", "ToppingsSpot", "Topping1"},
        {Table::kCup, "fruit3", "FruitsSpot", "fruit3Animation"},
        {Table::kCup, "ChocoSauce", nullptr, nullptr},
        {Table::kCup, "Vanilla", nullptr, nullptr},
        {Table::kCup, "toppings2", nullptr, nullptr},
    };
    // The cases are grouped by treat, so the scene is loaded again only when the treat changes.
    // The first group uses the scene the constructor loaded, which is why -1 skips the load.
    int entered = -1;
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.treat) + " " + c.item);
        if (c.treat != entered) {
            if (entered >= 0) {
                Load(IcecreamMakerScene::kName);
                Step(2);
            }
            Enter(c.treat);
            entered = c.treat;
        }
        Step();
        for (const char* spot : {"SauceSpot", "ToppingsSpot", "FruitsSpot"}) {
            // All animators are switched off first, so one found running afterwards was started by
            // this item and not by an earlier one.
            if (engine::Animator* animator = AnimatorOn(spot)) animator->SetEnabled(false);
        }
        IcecreamItemDragHandler::CheckForAnimation(c.item);
        for (const char* spot : {"SauceSpot", "ToppingsSpot", "FruitsSpot"}) {
            engine::Animator* animator = AnimatorOn(spot);
            if (!animator) continue;
            // For a name the treat does not know the spot is null, so every animator is expected
            // to stay off.
            const bool plays = c.spot && std::string(spot) == c.spot;
            EXPECT_EQ(animator->Enabled(), plays) << spot;
            if (plays) {
                // Checked only where the clip plays, because the expected name is null otherwise.
                EXPECT_EQ(animator->CurrentStateName(), c.clip);
            }
        }
    }
}

TEST_F(IcecreamMakerTest, DoneStopsTheShownTreatsClips) {
    Enter(Table::kCup);
    // The clip is started without a drop, so that the test concerns Done alone.
    IcecreamItemDragHandler::CheckForAnimation("fruit1");
    ASSERT_TRUE(AnimatorOn("FruitsSpot")->Enabled());
    // The hook is called directly, so the clips are seen to stop through it without a press of the
    // button.
    com::Merrowin::Core::SceneHooks::Active()->donePressed();
    EXPECT_FALSE(AnimatorOn("FruitsSpot")->Enabled());
}

TEST_F(IcecreamMakerTest, OneDonePressMovesOnOnceToTheResultEvenAfterTheTreatWasStartedAgain) {
    Enter(Table::kCup);
    // Starting the phase again is where a second listener could be added. With two of them one
    // press would move on twice, from 1 past 2.
    IcecreamDecorationPhase::Instance->StartPhase();
    auto* hud = com::Merrowin::Core::GameHUDManager::SP.Get();
    ASSERT_NE(hud, nullptr);
    hud->doneButton->GetComponent<engine::Button>()->OnClick().Invoke();
    Step();
    EXPECT_EQ(IcecreamGameController::instance->PhaseIndex(), 2);
    // The listener stays; a later press is no decoration's Done.
    hud->doneButton->GetComponent<engine::Button>()->OnClick().Invoke();
    Step();
    // Phase 2 is no longer the decorating, so the press is ignored although the listener still
    // hears it.
    EXPECT_EQ(IcecreamGameController::instance->PhaseIndex(), 2);
}

// The copy lands right in the middle of the spot, so it is refused for its name and not for its
// place. It then glides to the handler's own position and is destroyed there.
TEST_F(IcecreamMakerTest, ACopyNoSubItemTakesGoesBackToItsButtonAndLeaves) {
    Enter(Table::kCone);
    GameObject* toppings = Spot("ToppingsSpot");
    auto* image = toppings->GetComponent<engine::Image>();
    const engine::SpritePtr before = image->GetSprite();
    const engine::Ref<GameObject> copy = Drop("Toppings", "Sprinkles", *toppings);
    EXPECT_EQ(image->GetSprite(), before);
    Seconds(IcecreamItemDragHandler::kHomeSeconds / 2);
    // Still under way at half time; the assertion guards the position read below.
    ASSERT_TRUE(copy);
    const Vector3 home = handler->GetTransform()->Position();
    const Vector3 start = toppings->GetTransform()->Position();
    const Vector3 now = copy->GetTransform()->Position();
    // Being nearer home than the spot shows that it travels, without tying the test to the shape
    // of the movement.
    EXPECT_LT((now - home).Magnitude(), (start - home).Magnitude());
    Seconds(IcecreamItemDragHandler::kHomeSeconds);
    // One and a half times the travel time has passed since the drop, so the copy must have
    // arrived and gone.
    EXPECT_FALSE(copy);
}

TEST_F(IcecreamMakerTest, TheEffectPickerNeverRepeatsNorStartsOnTheFirstAndCopesWithFewTemplates) {
    Enter(Table::kCone);
    IcecreamGameController* game = IcecreamGameController::instance.Get();
    ASSERT_NE(game, nullptr);
    ASSERT_GE(game->Effects.size(), 3u);
    // The first pick is carried into the loop, so every pick is compared with the one right before
    // it.
    const engine::Template* last = game->GetRandomEffect();
    EXPECT_NE(last, game->Effects.front().get());
    for (int i = 0; i < 50; ++i) {
        const engine::Template* next = game->GetRandomEffect();
        EXPECT_NE(next, last);
        last = next;
    }
    // Just the first template is left, the very one a first pick avoids, so both rules have to
    // give way here.
    game->Effects.resize(1);
    EXPECT_EQ(game->GetRandomEffect(), game->Effects.front().get());
    EXPECT_EQ(game->GetRandomEffect(), game->Effects.front().get());
    game->Effects.clear();
    EXPECT_EQ(game->GetRandomEffect(), nullptr);
}

// Both conditions are needed: the Merrowin flag with an empty package does not shift anything, nor
// does the right package without the flag. Lolly and cup are looked at together, although only the
// lolly is entered, because they move as a pair.
TEST_F(IcecreamMakerTest, TheLollyAndTheCupMakeRoomForTheBannerOnlyWithAdsInMerrowin) {
    struct Case {
        bool merrowin;
        const char* package;
        bool shifted;
    };
    const Case kCases[] = {
        // The ads' answer sticks once given, so the edition with ads comes last.
        {true, "", false},
        {false, MerrowinGameConstants::MERROWIN_BUNDLE_ID, false},
        {true, MerrowinGameConstants::MERROWIN_BUNDLE_ID, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.package + std::string(c.merrowin ? " merrowin" : " mossy pip"));
        // Package and flag are set before the load, so the scene comes up already knowing its
        // edition.
        TheAllMotherOfInit::PackageName = c.package;
        LocalDataManager::Instance()->IsHopscape = c.merrowin;
        Load(IcecreamMakerScene::kName);
        Step(2);
        Enter(Table::kLolly);
        auto* phase = IcecreamDecorationPhase::Instance.Get();
        const Vector3 lolly = phase->_placeHolders[1]->GetTransform()->LocalPosition();
        const Vector3 cup = phase->_placeHolders[2]->GetTransform()->LocalPosition();
        EXPECT_EQ(lolly == Table::kLollyAdPosition, c.shifted);
        EXPECT_EQ(cup == Table::kCupAdPosition, c.shifted);
        if (!c.shifted) {
            // Unshifted holders must sit exactly at zero, which also rules out a move to some
            // third place.
            EXPECT_EQ(lolly, Vector3{});
            EXPECT_EQ(cup, Vector3{});
        }
    }
    // The flag lives in a static instance and would otherwise stay as the last case left it.
    LocalDataManager::Instance()->IsHopscape = false;
}

// Each treat has its own place and size beside the popup; the cup is also flatter, 1.3 in y
// against 1.5 in x. The order of the children is the draw order, so the first name lies at the
// back.
TEST_F(IcecreamMakerTest, TheFinishedTreatSitsBesideThePopupByTreatWithItsPartsFrontToBack) {
    struct Case {
        int treat;
        Vector3 position;
        Vector3 scale;
        std::vector<std::string> drawOrder;  // back to front, the hidden stand included
    };
    const Case kCases[] = {
        {Table::kCone,
         {-0.12f, -2.66f, 0},
         {1.5f, 1.5f, 1.5f},
         {"Wafer", "FlavourSpot", "SauceSpot", "ToppingsSpot", "FruitsSpot", "Stand"}},
        {Table::kLolly,
         {-1.73f, 2, 0},
         {1.5f, 1.5f, 1.5f},
         {"Shadow", "Stick", "FlavourSpot", "SauceSpot", "ToppingsSpot"}},
        {Table::kCup,
         {-3.68f, 1.62f, 0},
         {1.5f, 1.3f, 1.5f},
         {"CupBase", "FlavourSpot", "SauceSpot", "ToppingsSpot", "FruitsSpot"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.treat);
        Load(IcecreamMakerScene::kName);
        Step(2);
        Enter(c.treat);
        // The flavour is the one thing put on, which leaves the sauce spot empty for the check at
        // the end. The lolly has flavours of its own, so it needs another item name.
        Drop("Flavour", c.treat == Table::kLolly ? "BerryLolly" : "Mint", *Spot("FlavourSpot"));
        Step();
        auto* result = GameObject::FindObjectOfType<IcecreamGameOverPhase>(true);
        // Called directly, so the test does not have to press Done and wait for the phases to
        // change.
        result->ShowTreat();
        GameObject* shown = result->ShownTreat();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->GetTransform()->Parent(), result->instantiateItemPos.Get());
        EXPECT_EQ(shown->GetTransform()->LocalPosition(), c.position);
        EXPECT_EQ(shown->GetTransform()->LocalScale(), c.scale);
        std::vector<std::string> order;
        for (engine::Transform* part : shown->GetTransform()->Children())
            order.push_back(part->GetGameObject()->Name());
        EXPECT_EQ(order, c.drawOrder);
        // The stand stays off the cone; what the child put on shows, an empty spot does not.
        auto active = [&](const std::string& name) {
            // Find also reaches hidden children, as the cone's stand shows, so a part can be
            // present in the order and still not be visible.
            return shown->GetTransform()->Find(name)->GetGameObject()->ActiveSelf();
        };
        if (c.treat == Table::kCone) {
            EXPECT_FALSE(active("Stand"));
        }
        EXPECT_TRUE(active("FlavourSpot"));
        EXPECT_FALSE(active("SauceSpot"));
    }
}

// The count is held between zero and the number of stars there are: 9 shows 5, and -2 shows none.
// The sequence goes down as well as up, so stars lit by one call must be put out by the next, as
// when 0 follows 9.
TEST_F(IcecreamMakerTest, TheCollectStarsPopupShowsAsManyStarsAsItIsGivenAndNoneBelowZero) {
    GameObject* host = GameObject::Create("CollectStars");
    auto* popup = host->AddComponent<Merrowin::Game::Popups::IcecreamCollectStarsPopup>();
    for (int i = 0; i < 5; ++i) popup->stars.push_back(GameObject::Create("Star", host->GetTransform()));
    auto shown = [&] {
        int count = 0;
        for (const auto& star : popup->stars) count += star->ActiveSelf() ? 1 : 0;
        return count;
    };
    for (const auto& [given, expected] : std::vector<std::pair<int, int>>{{3, 3}, {5, 5}, {9, 5}, {0, 0}, {-2, 0}}) {
        popup->SetStars(given);
        EXPECT_EQ(shown(), expected) << given;
    }
}

}  // namespace
