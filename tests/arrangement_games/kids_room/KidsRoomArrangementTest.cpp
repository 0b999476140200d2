// The kids room played by its drops on the simulated clock: the drop square around a target, the room's first
// category reaching the menu late, the furniture animations and the window dressing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ActivitySceneTest.h"
#include "LogCapture.h"
#include "activity_framework/drag_drop/DraggableItem.h"
#include "activity_framework/drag_drop/MerrowinDrag.h"
#include "activity_framework/game_menus/SubMenuController.h"
#include "activity_framework/placeholders/PlaceHolder.h"
#include "arrangement_games/kids_room/KidsRoomDecorationPhase.h"
#include "arrangement_games/kids_room/KidsRoomItemDragHandler.h"
#include "arrangement_games/kids_room/KidsRoomMenuController.h"
#include "arrangement_games/kids_room/KidsRoomScene.h"
#include "arrangement_games/kids_room/KidsRoomSelectionPhase.h"
#include "arrangement_games/kids_room/KidsRoomTable.h"
#include "arrangement_games/kids_room/LivingRoomArranges.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace {

using com::Merrowin::BakeryArrangement::DraggableItem;
using com::Merrowin::KidsRoom::KidsRoomItemDragHandler;
using com::Merrowin::KidsRoom::KidsRoomSelectionPhase;
using engine::GameObject;
using engine::Vector3;
using Table = KidsRoomTable;

// The scene is loaded and a room entered as in play, but the drops go straight to a drag handler
// on a probe object, so a test can choose the exact spot where an item is let go.
class KidsRoomTest : public testsupport::ActivitySceneTest {
public:
    KidsRoomTest() {
        // Several tests read the app's own log lines, so logging is switched on before the scene
        // is built and off again at the end.
        engine::Log::SetAppLogEnabled(true);
        RegisterScene(KidsRoomScene::kName, &KidsRoomScene::Build, {"MainMenu"});
        Load(KidsRoomScene::kName);
        Step(2);
    }
    ~KidsRoomTest() override { engine::Log::SetAppLogEnabled(false); }

    // Picks the room and waits out the pulse; a drag handler like a sub-menu button's takes the drops.
    void Enter(int room) {
        // The choice is handed to the selection phase directly, without a tap on a button. The
        // checks below use ASSERT, which returns from the function, so this helper has to return
        // nothing.
        GameObject::FindObjectOfType<KidsRoomSelectionPhase>()->OnItemSelected(room);
        Seconds(0.9);
        ASSERT_EQ(KidsRoomDecorationPhase::ActiveRoom(), room);
        GameObject* probe = GameObject::Create("Probe", KidsRoomDecorationPhase::Instance->GetTransform());
        probe->AddComponent<com::Merrowin::Events::MerrowinDrag>();
        handler = probe->AddComponent<KidsRoomItemDragHandler>();
        handler->snapPositions =
            GameObject::FindObjectOfType<com::Merrowin::BakeryArrangement::SubMenuController>(true)->ChosenTargets();
        menu = GameObject::FindObjectOfType<KidsRoomMenuController>();
        Step();
    }
    // The targets bear the names of the categories. Entries whose object is gone are skipped, and
    // a room without such a target gives null.
    GameObject* Target(const std::string& name) const {
        for (const auto& target : handler->snapPositions) {
            if (target && target->Name() == name) return target.Get();
        }
        return nullptr;
    }
    // A copy of `item` of `category` let go `offset` world units from the target's centre.
    void Drop(const std::string& category, const std::string& item, GameObject& target, Vector3 offset = {}) {
        // The handler learns what is dropped from the copy alone: the object's name is the item,
        // and `optionName` is the category it is matched by.
        GameObject* copy = GameObject::Create(item, KidsRoomDecorationPhase::Instance->GetTransform());
        copy->AddComponent<DraggableItem>()->optionName = category;
        copy->GetTransform()->SetPosition(target.GetTransform()->Position() + offset);
        // Calling this stands for letting go of the pointer; the step after it lets the outcome
        // take effect before the test looks.
        handler->OnPointerUp(copy);
        Step();
    }
    // A category enters this set when its drop has been reported to the menu, which may be later
    // than the moment the picture appears.
    bool Used(const std::string& category) const { return menu->_itemsUsed.count(category) != 0; }

    KidsRoomItemDragHandler* handler = nullptr;
    KidsRoomMenuController* menu = nullptr;
    testsupport::LogCapture log;
};

TEST_F(KidsRoomTest, ADropIsTakenOnlyStrictlyInsideTheSixUnitSquare) {
    Enter(0);
    GameObject* sofa = Target("Sofa");
    ASSERT_NE(sofa, nullptr);
    auto* spot = sofa->GetComponent<com::Merrowin::FlowerArrangement::PlaceHolder>();
    auto* image = sofa->GetComponent<engine::Image>();
    struct Case {
        Vector3 offset;
        bool taken;
    };
    // The limit of 6 holds for x and y separately, and reaching it is already too far. The corner
    // at 5.99 on both axes is taken though it lies about 8.5 units away, which a circle of 6 would
    // refuse. One axis beyond the limit is enough to refuse, and z does not count, as the drop 40
    // units off shows.
    const Case kCases[] = {
        {{5.99f, 0, 0}, true},       {{6, 0, 0}, false},         {{0, 5.99f, 0}, true}, {{0, -6, 0}, false},
        {{-5.99f, -5.99f, 0}, true}, {{5.99f, 6.01f, 0}, false}, {{0, 0, 40}, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.offset.x) + ", " + std::to_string(c.offset.y) + ", " +
                     std::to_string(c.offset.z));
        // All cases share one sofa, so the mark, the picture and the alpha are set back first;
        // otherwise a refused drop would still show the item of an earlier one.
        spot->itemPlaced = false;
        image->SetSprite(nullptr);
        image->SetAlpha(0.6f);
        Drop("Sofa", "Sofa2", *sofa, c.offset);
        EXPECT_EQ(spot->itemPlaced, c.taken);
        // Both sides are truth values, so a refused drop must also leave the picture different
        // from the placed one.
        EXPECT_EQ(image->GetSprite() == KidsRoomItemDragHandler::PlacedSprite("Sofa2"), c.taken);
        EXPECT_EQ(image->Alpha() == 1.0f, c.taken);
    }
}

TEST_F(KidsRoomTest, TheRoomsFirstCategoryReachesTheMenuHalfASecondLateAndTheOthersAtOnce) {
    struct Case {
        int room;
        const char* first;
        const char* firstItem;
        const char* other;
        const char* otherItem;
    };
    // Each row pairs the category its room reports late with one it reports at once. Flooring is
    // late in room 0 but not in rooms 1 and 2, so the room matters as much as the category.
    const Case kCases[] = {
        {0, "Flooring", "Flooring2", "Wallpaper", "Wallpaper1"},
        {1, "Chandelier", "Chandelier1", "Flooring", "Flooring3"},
        {2, "Wallpaper", "Wallpaper3", "Flooring", "Flooring1"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.first);
        // A fresh scene for each room gives a menu with no category used yet.
        Load(KidsRoomScene::kName);
        Step(2);
        Enter(c.room);
        Drop(c.first, c.firstItem, *Target(c.first));
        // The report is due half a second after the drop. The first check falls at about 0.4 s and
        // the second at about 0.55 s, one on either side of it.
        Seconds(0.4);
        EXPECT_FALSE(Used(c.first)) << "still late";
        Seconds(0.15);
        EXPECT_TRUE(Used(c.first));
        Drop(c.other, c.otherItem, *Target(c.other));
        // The single step inside Drop is all the time this category gets, so any delay would show.
        EXPECT_TRUE(Used(c.other)) << "another category is told at once";
    }
    // The rule is also asked directly: the same category gives no delay in room 1 and half a
    // second in room 0.
    EXPECT_EQ(KidsRoomItemDragHandler::ReportDelay("Flooring", 1), 0.0) << "a floor in the dining room";
    EXPECT_EQ(KidsRoomItemDragHandler::ReportDelay("Flooring", 0), 0.5);
}

TEST_F(KidsRoomTest, TheFirstCategorysLateReportSurvivesThePanelClosing) {
    Enter(0);
    // The report is still pending when the probe is switched off below. A wait that ran on the
    // handler's own object would stop with it, and the menu would not hear of the floor.
    Drop("Flooring", "Flooring1", *Target("Flooring"));
    handler->GetGameObject()->SetActive(false);  // the sub-menu's buttons go with a closed panel
    Seconds(0.6);
    EXPECT_TRUE(Used("Flooring")) << "the next category still opens";
}

TEST_F(KidsRoomTest, EachPlacedItemPlaysTheAnimationOfItsRoomOrNone) {
    struct Case {
        int room;
        const char* item;
        const char* object;
        const char* operation;
    };
    // The item's name alone does not decide the clip: "Table2" has one in room 0, another in room
    // 2 and none in room 1. The capitals differ between the operations, as in "Playtab2" and
    // "PlayTab2", and must match exactly. The last two rows are an item without a clip in that
    // room and a number beyond those with clips.
    const Case kCases[] = {
        {0, "Table2", "Table", "Playtab2LivAnimation"},
        {2, "Table2", "Table", "PlayTab2BedAnimation"},
        {1, "Table2", nullptr, nullptr},
        {1, "Cupboard1", nullptr, nullptr},
        {0, "Sofa3", "Sofa", "PlaySofa3LivAnimation"},
        {0, "Cupboard1", "Cupboard", "PlayCupB1LivAnimation"},
        {1, "PhotoFrame2", "PhotoFrame", "PlayPhoto2DinAnimation"},
        {1, "Chandelier3", "Chandelier", "PlayChand3DinAnimation"},
        {1, "Plant1", "Plant", "PlayPlant1DinAnimation"},
        {2, "Bed2", "Bed", "PlayBed2Animation"},
        {2, "Cupboard1", "Cupboard", "PlayCb1BedAnimation"},
        {0, "Bed1", nullptr, nullptr},
        {0, "Table4", nullptr, nullptr},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.room) + " " + c.item);
        const Table::Play play = Table::AnimationFor(c.room, c.item);
        // EXPECT_STREQ takes two null pointers as equal and null against text as different, so the
        // rows without a clip need no case of their own.
        EXPECT_STREQ(play.object, c.object);
        EXPECT_STREQ(play.operation, c.operation);
    }
    // The clip's name is the operation without its leading "Play"; the rest keeps its spelling,
    // which is why the first clip below begins with a small letter.
    EXPECT_EQ(Table::ClipOf("PlaySofa2LivAnimation"), "Sofa2LivAnimation");

    // Played in the rooms: the room's own object takes the clip and says so.
    struct Played {
        int room;
        const char* category;
        const char* item;
        const char* clip;
    };
    for (const Played& p :
         {Played{0, "Table", "Table2", "tab2LivAnimation"}, Played{2, "Table", "Table2", "Tab2BedAnimation"},
          Played{1, "Chandelier", "Chandelier3", "Chand3DinAnimation"}}) {
        SCOPED_TRACE(p.clip);
        Load(KidsRoomScene::kName);
        Step(2);
        Enter(p.room);
        GameObject* target = Target(p.category);
        ASSERT_NE(target, nullptr);
        // The log is cleared just before the drop, so a line found afterwards belongs to this drop
        // and not to an earlier room.
        log.Clear();
        Drop(p.category, p.item, *target);
        // The drop's own step is enough for the animator to have entered the clip, so no further
        // wait is needed.
        EXPECT_TRUE(target->GetComponent<engine::Animator>()->IsInState(p.clip));
        EXPECT_TRUE(log.Contains(std::string(p.clip) + " animation played"));
    }
}

TEST_F(KidsRoomTest, OneWindowViewDressesEveryWindowOfTheRoom) {
    Enter(0);
    GameObject* window = Target("Window");
    ASSERT_NE(window, nullptr);
    Drop("Window", "Window2", *window);
    const engine::SpritePtr view = KidsRoomItemDragHandler::PlacedSprite("Window2");
    // Without this check two missing pictures would compare equal below and the test would prove
    // nothing.
    ASSERT_NE(view, nullptr);
    std::vector<engine::Image*> panes;
    // The window panes are siblings under one parent, and only the one named "Window" is a drop
    // target. Looking through the parent's children finds the others, which take the same picture
    // without a drop of their own.
    for (engine::Transform* child : window->GetTransform()->Parent()->Children()) {
        const std::string name = child->GetGameObject()->Name();
        if (name == "Window" || name == "Pane") panes.push_back(child->GetGameObject()->GetComponent<engine::Image>());
    }
    // The count keeps the loop below from passing on an empty list.
    ASSERT_EQ(panes.size(), 2u);
    for (engine::Image* pane : panes) {
        EXPECT_EQ(pane->GetSprite(), view);
        EXPECT_EQ(pane->Alpha(), 1.0f);
    }
}

TEST_F(KidsRoomTest, ACopyWithoutAPlacedPictureOrOfAnotherCategoryChangesNothing) {
    Enter(0);
    GameObject* sofa = Target("Sofa");
    const engine::SpritePtr before = sofa->GetComponent<engine::Image>()->GetSprite();
    // Place and category are right here, but there is no placed picture for this item; the next
    // drop has the place right and the category wrong.
    Drop("Sofa", "Sofa9", *sofa);
    Drop("Armchair", "Sofa1", *sofa);
    EXPECT_EQ(sofa->GetComponent<engine::Image>()->GetSprite(), before);
    EXPECT_FALSE(sofa->GetComponent<com::Merrowin::FlowerArrangement::PlaceHolder>()->itemPlaced);
    // The sofa is not the late category of room 0, so a wrong report would already be visible
    // without a wait.
    EXPECT_FALSE(Used("Sofa"));
}

TEST_F(KidsRoomTest, AnArrangeWithoutAnAnimatorSaysSoOnceAndPlaysNothing) {
    // The object gets the arranging component but no Animator beside it, which is the case under
    // test.
    auto* arrange = GameObject::Create("Table")->AddComponent<LivingRoomArranges>();
    Step();
    arrange->PlayOperation("Playtab1LivAnimation");
    // The second call repeats the failure with another clip, to show that the message is not
    // written again.
    arrange->PlayOperation("Playtab2LivAnimation");
    EXPECT_EQ(
        std::count_if(log.Lines().begin(), log.Lines().end(),
                      [](const std::string& line) { return line.find(RoomArrange::kNoAnimator) != std::string::npos; }),
        1);
    EXPECT_FALSE(log.Contains("animation played"));
}

}  // namespace
