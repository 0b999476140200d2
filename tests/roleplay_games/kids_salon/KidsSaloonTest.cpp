// The kids salon played on the simulated clock: the drop squares of the dropped tool and of the styling
// items, the rubbing countdown, the end of the cleaning, the camera zoom and its blocked taps, the hair
// tint and the tool sounds.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ActivitySceneTest.h"
#include "LogCapture.h"
#include "activity_framework/SceneHooks.h"
#include "activity_framework/drag_drop/DraggableItem.h"
#include "activity_framework/game_menus/SubMenuHolder.h"
#include "activity_framework/overlay/GameHUDManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "roleplay_games/kids_salon/HairColorPlaceHolder.h"
#include "roleplay_games/kids_salon/HairstylePlaceholder.h"
#include "roleplay_games/kids_salon/KidsSaloonCleaningPhase.h"
#include "roleplay_games/kids_salon/KidsSaloonGameController.h"
#include "roleplay_games/kids_salon/KidsSaloonItemDragHandler.h"
#include "roleplay_games/kids_salon/KidsSaloonMenuController.h"
#include "roleplay_games/kids_salon/KidsSaloonMenuItemHolder.h"
#include "roleplay_games/kids_salon/KidsSaloonScene.h"
#include "roleplay_games/kids_salon/KidsSaloonSelectionPhase.h"
#include "roleplay_games/kids_salon/KidsSaloonSubMenuController.h"
#include "roleplay_games/kids_salon/KidsSaloonSubMenuItemDragHandler.h"
#include "roleplay_games/kids_salon/KidsSaloonSubMenuItemHolder.h"
#include "roleplay_games/kids_salon/ZoomInAndOut.h"
#include "roleplay_games/RoleplayGamesCatalog.h"
#include "ui/audio/MerrowinAudioController.h"

namespace {

using com::Merrowin::BakeryArrangement::DraggableItem;
using com::Merrowin::Core::GameHUDManager;
using engine::GameObject;
using engine::Vector3;

// Turns frame counts into seconds: 30 frames are 0.5 s, so a countdown from 5 s that ran through
// them reads 4.5 s.
constexpr double kFrame = 1.0 / 60.0;

// Searches depth first and returns the first match, a child before its own descendants. The root's
// own name is not compared. A null root or an unknown name gives null.
GameObject* FindIn(GameObject* root, const std::string& name) {
    if (!root) return nullptr;
    for (engine::Transform* child : root->GetTransform()->Children()) {
        if (child->GetGameObject()->Name() == name) return child->GetGameObject();
        if (GameObject* deeper = FindIn(child->GetGameObject(), name)) return deeper;
    }
    return nullptr;
}

// Open, Enter and Style lead ever further into the game, and Style calls Enter itself. The
// pointers below refer to the scene that was loaded when they were filled, so after another Open a
// test has to call Enter or Style again before using them.
class KidsSaloonTest : public testsupport::ActivitySceneTest {
public:
    KidsSaloonTest() {
        // Several tests read the app's own log lines, so the log must be on before the scene
        // loads.
        engine::Log::SetAppLogEnabled(true);
        RoleplayGamesCatalog::RegisterSceneHooks();
        RegisterScene(KidsSaloonScene::kName, &KidsSaloonScene::Build, {"MainMenu"});
        Open();
    }
    ~KidsSaloonTest() override {
        // The hooks and the log switch are static and would otherwise carry over into the next
        // test.
        com::Merrowin::Core::SceneHooks::Clear();
        engine::Log::SetAppLogEnabled(false);
    }

    void Open() {
        Load(KidsSaloonScene::kName);
        Step(2);
    }
    // Picks the first kid and waits out the pulse: the cleaning runs.
    void Enter() {
        GameObject::FindObjectOfType<KidsSaloonSelectionPhase>()->OnItemSelected(0);
        Seconds(0.9);
        Step(2);
        strip = KidsSaloonSubMenuController::sp.Get();
        phase = KidsSaloonCleaningPhase::sp.Get();
        game = KidsSaloonGameController::instance.Get();
        ASSERT_NE(strip, nullptr);
        ASSERT_NE(phase, nullptr);
        kid = phase->SelectedRoot();
        ASSERT_NE(kid, nullptr);
    }
    // From the cleaning on to the styling.
    void Style() {
        Enter();
        game->ActivateNextPhase();
        Step(2);
        menu = KidsSaloonMenuController::instance.Get();
        ASSERT_NE(menu, nullptr);
    }
    KidsSaloonSubMenuItemDragHandler* Tool(const std::string& name) const {
        return strip->Slot(name)->GetComponent<KidsSaloonSubMenuItemDragHandler>();
    }
    // A copy of a tool or an item, as its slot would spawn it.
    GameObject* Copy(const std::string& name, const std::string& category, bool rubs, Vector3 at) {
        // The copy is placed beside the phase, under the same parent, and not under the kid, so
        // FindIn on the kid cannot return it in place of a part of the same name.
        GameObject* copy = GameObject::Create(name, phase->GetTransform()->Parent());
        auto* item = copy->AddComponent<DraggableItem>();
        // The object carries the item's name and optionName its category. They can differ: the
        // nail test drops a "NailStar" of category "Nail".
        item->optionName = category;
        if (rubs) {
            item->IsDraggable();
            item->checkTag = name;
        }
        copy->GetTransform()->SetPosition(at);
        return copy;
    }
    // The named part must exist under the selected kid, since the search result is used without a
    // check.
    Vector3 At(const std::string& name) const { return FindIn(kid, name)->GetTransform()->Position(); }
    // These counts are static running totals, so a test notes the value beforehand and compares
    // the difference.
    static int Wrong() { return MerrowinAudioController::WrongFeedBackCount; }
    static int Right() { return MerrowinAudioController::RightFeedBackCount; }
    // Passes over empty holders and gives null when no holder has the category.
    KidsSaloonMenuItemHolder* Category(const std::string& name) const {
        for (const auto& holder : menu->menuItemHolders) {
            if (holder && holder->CategoryName() == name) return holder.Get();
        }
        return nullptr;
    }

    KidsSaloonSubMenuController* strip = nullptr;
    KidsSaloonCleaningPhase* phase = nullptr;
    KidsSaloonGameController* game = nullptr;
    KidsSaloonMenuController* menu = nullptr;
    GameObject* kid = nullptr;
    testsupport::LogCapture log;
};

TEST_F(KidsSaloonTest, TheMaskLandsOnlyStrictlyInsideTheFiveUnitSquareAndAMissShakesWithTheWrongSound) {
    struct Case {
        Vector3 offset;
        bool taken;
    };
    // The limit applies to each axis by itself: (-4.99, 4.99) is taken though it lies about 7.06
    // units from the centre, so the area is a square and not a circle. Exactly 5 on either axis is
    // already a miss.
    const Case kCases[] = {{{4.99f, 0, 0}, true}, {{5, 0, 0}, false}, {{0, -5, 0}, false}, {{-4.99f, 4.99f, 0}, true}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.offset.x) + ", " + std::to_string(c.offset.y));
        // A mask that lands changes the scene and the locks, so each case starts from a freshly
        // loaded one.
        Open();
        Enter();
        KidsSaloonSubMenuItemDragHandler* handler = Tool("FaceMask");
        // The drop is sent straight to the handler, so its target is set by hand first.
        handler->snapPositions = strip->targets[0];
        const int wrong = Wrong();
        handler->OnPointerUp(Copy("FaceMask", "FaceMask", false, At("FaceMaskPlaceholder") + c.offset));
        Step();
        EXPECT_EQ(FindIn(kid, "MaskAnimation")->ActiveSelf(), c.taken);
        EXPECT_EQ(strip->Slot("FaceMask")->Locked(), c.taken);
        EXPECT_EQ(Wrong(), c.taken ? wrong : wrong + 1);
        if (!c.taken) continue;
        // The mask's animation ends two seconds later and the shampoo opens.
        Seconds(1.9);
        EXPECT_TRUE(strip->Slot("Shampoo")->Locked());
        // The checks at 1.9 s and 2.1 s enclose the two seconds after which the shampoo opens.
        Seconds(0.2);
        EXPECT_FALSE(strip->Slot("Shampoo")->Locked());
        EXPECT_TRUE(FindIn(kid, "MaskLayer")->ActiveSelf());
    }
}

TEST_F(KidsSaloonTest, TheCountdownRunsOnlyInFramesThatRubASpotAndKeepsWhatIsLeftWhenLetGoEarly) {
    Enter();
    KidsSaloonSubMenuItemDragHandler* shampoo = Tool("Shampoo");
    GameObject* copy = Copy("Shampoo", "Shampoo", true, At("Foam"));
    // The copy lies on the foam spot, so these frames all count: 30 of them take 0.5 s off and
    // leave 4.5 s. Counting the second drag too would leave 4 s.
    for (int i = 0; i < 30; ++i) {
        shampoo->OnDragCalled(copy);
        shampoo->OnDragCalled(copy);  // a second drag event in the frame counts once
        Step();
    }
    EXPECT_NEAR(phase->countdown.Seconds(), 5.0 - 30 * kFrame, 1e-6);
    EXPECT_TRUE(FindIn(kid, "Foam")->GetComponent<engine::Image>()->Enabled()) << "the shampoo foams the hair";
    Step(20);
    EXPECT_NEAR(phase->countdown.Seconds(), 5.0 - 30 * kFrame, 1e-6) << "a finger held still sends no drags";
    copy->GetTransform()->SetPosition({-500, -500, 0});
    shampoo->OnDragCalled(copy);
    Step();
    EXPECT_NEAR(phase->countdown.Seconds(), 5.0 - 30 * kFrame, 1e-6) << "away from every spot";

    copy->GetTransform()->SetPosition(At("Foam"));
    // Stops near 1.2 s, well above the 0.3 s at which a tool is finished, so that letting go here
    // is early.
    while (phase->countdown.Seconds() > 1.2) {
        shampoo->OnDragCalled(copy);
        Step();
    }
    const double left = phase->countdown.Seconds();
    const int wrong = Wrong();
    shampoo->OnPointerUp(copy);
    Step();
    EXPECT_EQ(Wrong(), wrong + 1) << "let go early";
    // A release neither resets the countdown nor takes anything off it; the next copy relies on
    // the rest being kept.
    EXPECT_DOUBLE_EQ(phase->countdown.Seconds(), left);
    EXPECT_TRUE(strip->Slot("Shower")->Locked());

    // The next drag goes on from there and ends by itself at 0.3 s left.
    GameObject* again = Copy("Shampoo", "Shampoo", true, At("Foam"));
    int frames = 0;
    // The limit of 600 frames, 10 s, ends the loop if the shower never opens, and the checks below
    // then fail instead of the test hanging.
    while (strip->Slot("Shower")->Locked() && frames < 600) {
        shampoo->OnDragCalled(again);
        Step();
        ++frames;
    }
    // With about 1.2 s left, some 0.9 s of rubbing is due before the 0.3 s mark, or about 54
    // frames. The last frame counted is taken off, and the result may be one frame out either way.
    EXPECT_NEAR((frames - 1) * kFrame, left - 0.3, kFrame + 1e-9);
    EXPECT_FALSE(strip->Slot("Shower")->Locked());
    EXPECT_DOUBLE_EQ(phase->countdown.Seconds(), 5.0) << "the next tool starts from five seconds";
    EXPECT_EQ(Wrong(), wrong + 1) << "a finished tool is no miss";
}

TEST_F(KidsSaloonTest, TheStripMovesOnByToolAndTheCleaningEndsASecondAfterTheLastOrAnUnknownTool) {
    Enter();
    // Both counts below are measured from here: the shampoo adds one click and the dryer two,
    // which makes three.
    const int clicks = strip->rightArrowClicks;
    strip->OnItemUsed("Shampoo");
    EXPECT_EQ(strip->rightArrowClicks, clicks + 1);
    EXPECT_FALSE(strip->Slot("Shower")->Locked());
    strip->OnItemUsed("HairDryer");
    EXPECT_EQ(strip->rightArrowClicks, clicks + 3) << "the second-to-last tool moves the strip twice";
    EXPECT_FALSE(strip->Slot("Comb")->Locked());

    // "Scissors" is not a tool of the strip. It ends the cleaning as the last tool would, and
    // leaves the strip with the mask open and the other tools locked.
    strip->OnItemUsed("Scissors");
    for (const std::string& tool : strip->ToolNames())
        EXPECT_EQ(strip->Slot(tool)->Locked(), tool != "FaceMask") << tool;
    EXPECT_TRUE(log.Contains("the timer is done"));
    // Nothing shows at 0.95 s and the confetti is on at 1.05 s, which encloses the one-second
    // delay. By 4.05 s it has been switched off again.
    Seconds(0.95);
    EXPECT_FALSE(phase->confettiEffect->ActiveSelf());
    Seconds(0.1);
    EXPECT_TRUE(phase->confettiEffect->ActiveSelf()) << "the cleaning Done pressed itself";
    Seconds(3.0);
    EXPECT_FALSE(phase->confettiEffect->ActiveSelf());
}

TEST_F(KidsSaloonTest, TheZoomHoldsFourSecondsTakesOneOutAndBlocksCategoryTapsHalfASecondMore) {
    Style();
    ZoomInAndOut* zoom = ZoomInAndOut::instance.Get();
    ASSERT_NE(zoom, nullptr);
    // The first close-up in the list is the one the HairColor tap is expected to reach, so its
    // size and height serve as the target.
    const CameraZoom& entry = zoom->ListInUse().front();
    Category("HairColor")->OnMenuItemClick();
    EXPECT_TRUE(zoom->ZoomInBool);
    EXPECT_TRUE(zoom->zoomedIn);
    EXPECT_TRUE(log.Contains("THE ZOOM IN"));
    // The zoom in has arrived by 1.05 s after the tap.
    Seconds(1.05);
    EXPECT_NEAR(zoom->CameraSize(), entry.size, 1e-4);
    EXPECT_NEAR(zoom->CameraPosition().y, entry.pos.y, 1e-4);
    // A tap during the zoom is turned away and logged. It must not restart the hold, so the times
    // below still run from the first tap.
    Category("HairColor")->OnMenuItemClick();
    EXPECT_TRUE(log.Contains("its returned"));
    // Counted from the first tap, the camera still holds at 3.9 s and has begun to zoom out by 4.1
    // s. It is still marked as zoomed in at 4.95 s and no longer at 5.15 s. Taps stay blocked at
    // 5.4 s and are free by 5.55 s. The marks lie around 4 s, 5 s and 5.5 s, so a change to one
    // duration shifts those after it.
    Seconds(2.85);
    EXPECT_FALSE(log.Contains("THE ZOOM OUT"));
    Seconds(0.2);
    EXPECT_TRUE(log.Contains("THE ZOOM OUT"));
    Seconds(0.85);
    EXPECT_TRUE(zoom->zoomedIn);
    Seconds(0.2);
    EXPECT_FALSE(zoom->zoomedIn);
    EXPECT_TRUE(zoom->ZoomInBool) << "taps wait a moment after the zoom";
    EXPECT_NEAR(zoom->CameraSize(), 5.0f, 1e-4);
    Seconds(0.25);
    EXPECT_TRUE(zoom->ZoomInBool);
    Seconds(0.15);
    EXPECT_FALSE(zoom->ZoomInBool);
}

TEST_F(KidsSaloonTest, ACategoryWithoutACloseUpLeavesTheCameraAndLaterTapsFree) {
    Style();
    ZoomInAndOut* zoom = ZoomInAndOut::instance.Get();
    // An unknown category must leave ZoomInBool false. While it is true category taps are turned
    // away, and with no zoom running there would be no zoom out to clear it.
    zoom->ZoomIn("NoSuchCategory");
    EXPECT_FALSE(zoom->ZoomInBool);
    EXPECT_FALSE(zoom->zoomedIn);
    Category("HairColor")->OnMenuItemClick();
    EXPECT_TRUE(zoom->ZoomInBool) << "the next category still zooms";
    // Half a second is still inside the zoom in, so ZoomOutForDone has a running tween to stop. It
    // puts the camera back at once: size 5, height 0 and depth -10.
    Seconds(0.5);
    zoom->ZoomOutForDone();
    EXPECT_FLOAT_EQ(zoom->CameraSize(), 5.0f);
    EXPECT_FLOAT_EQ(zoom->CameraPosition().y, 0.0f);
    EXPECT_FLOAT_EQ(zoom->CameraPosition().z, -10.0f);
    // Waits past the moment the interrupted zoom in would have ended; a tween left alive would
    // have changed the size by then.
    Seconds(1.5);
    EXPECT_FLOAT_EQ(zoom->CameraSize(), 5.0f) << "no zoom tween left running";
}

TEST_F(KidsSaloonTest, DoneShowsFourSecondsAfterTheLastCategoryWhenZoomedAndAtOnceOtherwise) {
    for (const bool zoomed : {true, false}) {
        SCOPED_TRACE(zoomed ? "zoomed" : "not zoomed");
        Open();
        Style();
        GameHUDManager* hud = GameHUDManager::SP.Get();
        ASSERT_NE(hud, nullptr);
        // The tap starts the zoom, and the categories are reported as used while it is on. That is
        // the one difference between the two rounds.
        if (zoomed) Category("HairColor")->OnMenuItemClick();
        for (const auto& holder : menu->menuItemHolders) menu->OnItemUsed(holder->CategoryName());
        Step(2);
        // Without a zoom the button is there within two frames; with one it has to wait.
        EXPECT_EQ(hud->doneButton->ActiveSelf(), !zoomed);
        if (!zoomed) continue;
        // Together with the two frames above, the checks fall at about 3.93 s and 4.13 s after the
        // last category, on either side of four seconds.
        Seconds(3.9);
        EXPECT_FALSE(hud->doneButton->ActiveSelf());
        Seconds(0.2);
        EXPECT_TRUE(hud->doneButton->ActiveSelf());
        EXPECT_TRUE(game->AreaStarEffect->ActiveSelf());
    }
}

TEST_F(KidsSaloonTest, AStylingItemLandsStrictlyInsideTheTwoUnitSquareAndANailReportsHalfASecondLate) {
    Style();
    // The first slot's handler stands for any styling item here, because the target it snaps to is
    // assigned by hand.
    auto* handler = menu->subMenuSlots[0]->GetComponent<KidsSaloonItemDragHandler>();
    handler->snapPositions = menu->targets[0];
    GameObject* star = FindIn(kid, "NailStar");
    struct Case {
        Vector3 offset;
        bool taken;
    };
    // As with the mask, each axis is compared by itself: (1.99, 1.99) lands though it is about 2.8
    // units away, while exactly 2 on one axis misses.
    const Case kCases[] = {{{1.99f, 1.99f, 0}, true}, {{2, 0, 0}, false}, {{0, -2, 0}, false}, {{-1.9f, 0, 0}, true}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.offset.x) + ", " + std::to_string(c.offset.y));
        // Hides the star left by an earlier case, so that seeing it active proves this drop was
        // taken.
        star->SetActive(false);
        const int wrong = Wrong();
        const int right = Right();
        handler->OnPointerUp(Copy("NailStar", "Nail", false, At("NailPlaceholder") + c.offset));
        Step();
        EXPECT_EQ(star->ActiveSelf(), c.taken);
        EXPECT_EQ(Wrong(), c.taken ? wrong : wrong + 1);
        EXPECT_EQ(Right(), c.taken ? right + 1 : right);
    }
    // The last taken drop reports its category half a second late. Waiting 0.6 s lets that report
    // arrive before the set is cleared; otherwise it could pass for the report of the next drop.
    Seconds(0.6);
    menu->_itemsUsed.clear();
    handler->OnPointerUp(Copy("NailStar", "Nail", false, At("NailPlaceholder")));
    EXPECT_TRUE(star->ActiveSelf());
    // The star shows at once, but "Nail" is missing at 0.4 s and present at 0.55 s, which encloses
    // the half second.
    Seconds(0.4);
    EXPECT_EQ(menu->_itemsUsed.count("Nail"), 0u);
    Seconds(0.15);
    EXPECT_EQ(menu->_itemsUsed.count("Nail"), 1u);
}

TEST_F(KidsSaloonTest, TheHairColourStaysForEveryLaterHairstyle) {
    Style();
    auto* colour = FindIn(kid, "HairColorPlaceHolder")->GetComponent<HairColorPlaceHolder>();
    auto* hair = FindIn(kid, "HairstylePlaceholder")->GetComponent<HairstylePlaceholder>();
    // The colour is chosen while no style has been placed by the test, so the style placed next
    // has to pick it up.
    colour->OnItemPlaced("Blue");
    hair->OnItemPlaced("Buns");
    GameObject* buns = hair->CurrentStyle();
    ASSERT_NE(buns, nullptr);
    EXPECT_EQ(buns->Name(), "Buns");
    // Entry 1 of the list is the one "Blue" selects, and the tint is compared with it exactly.
    const engine::Color blue = colour->hairColors[1].hairColor;
    EXPECT_EQ(buns->GetComponent<engine::Image>()->GetColor(), blue);
    EXPECT_EQ(FindIn(buns, "BunLeft")->GetComponent<engine::Image>()->GetColor(), blue) << "the style's own parts";
    colour->OnItemPlaced("NoSuchColour");
    EXPECT_EQ(buns->GetComponent<engine::Image>()->GetColor(), blue) << "an unknown colour tints nothing";
}

TEST_F(KidsSaloonTest, AToolsLoopStartsOnceAndStopsWhenItsCopyGoesTheShampoosIncluded) {
    Enter();
    ASSERT_EQ(game->AudioList.size(), 4u);
    for (const char* tool : {"Shampoo", "HairDryer", "Comb", "Shower"}) {
        SCOPED_TRACE(tool);
        const int index = KidsSaloonGameController::ToolSoundIndex(tool);
        engine::AudioSource* source = game->AudioList[static_cast<std::size_t>(index)].Get();
        // The sound is started directly, before the copy exists. What is tested is the stop, which
        // comes from the copy being destroyed.
        game->PlayAudio(index);
        EXPECT_TRUE(source->IsPlaying());
        GameObject* copy = Copy(tool, tool, true, {0, 0, 0});
        Step();
        engine::Object::Destroy(copy);
        Step();
        EXPECT_FALSE(source->IsPlaying());
    }
    // An unknown tool gives -1, which must not be used as an index: the cast above would turn it
    // into a huge number.
    EXPECT_EQ(KidsSaloonGameController::ToolSoundIndex("Sponge"), -1);
}

}  // namespace
