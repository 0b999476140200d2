/*
 * Checks that enabling the gallery manager fills the list after a short delay, starting from a
 * cleared list, and that an empty catalogue leaves the old entries alone. The fixture wires a
 * hidden screen by hand, and Enable then produces a fresh enable of the manager on it. Results are
 * read in two places that must agree: the children under Content and the panel's own list of
 * groups.
 */
#include "activity_framework/gallery_panel/ActivityManager.h"

#include <gtest/gtest.h>

#include "activity_framework/gallery_panel/ActivitySelectionPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/foundation/FoundationTest.h"
#include "ui/scrolling/UIScrollable.h"

namespace {

// At 60 frames a second, 0.3 s is 18 frames. The tests look four frames to either side of it, so a
// small shift in start-up order does not break them.
constexpr long long kPopulateFrames = 18;  // 0.3 s

// A gallery screen: a vertical list with an item template, its panel and the manager, built hidden.
class ActivityManagerTest : public testsupport::FoundationTest {
public:
    ActivityManagerTest() {
        screen = engine::RectTransform::CreateObject("Gallery");
        // Hidden while it is wired, so that the panel and the manager do not start before their
        // fields are set.
        screen->SetActive(false);
        engine::GameObject* listObject = engine::RectTransform::CreateObject("List", screen->GetTransform());
        engine::RectTransform::Of(listObject)->SetSizeDelta({400, 600});
        auto* scroll = listObject->AddComponent<engine::ScrollRect>();
        scroll->SetHorizontal(false);
        contentObject = engine::RectTransform::CreateObject("Content", listObject->GetTransform());
        contentObject->AddComponent<engine::VerticalLayoutGroup>();
        scroll->SetContent(engine::RectTransform::Of(contentObject));
        auto* list = listObject->AddComponent<UIScrollable>();
        engine::GameObject* item = engine::RectTransform::CreateObject("Group", screen->GetTransform());
        engine::RectTransform::Of(item)->SetSizeDelta({380, 120});
        // The template sits beside the list, not under Content, so Listed does not count it.
        item->SetActive(false);

        panel = screen->AddComponent<ActivitySelectionPanel>();
        panel->GalleryScrollable = list;
        panel->itemTemplate = item;
        manager = screen->AddComponent<ActivityManager>();
        manager->activitySelectionPanel = panel;
        manager->activitiesCollection.Rhymes.resize(3);
    }
    std::size_t Listed() { return contentObject->GetTransform()->Children().size(); }
    // Switching the manager off first gives one clean enable per call. On the first call the
    // screen becomes active while the manager is off; on later calls the screen is already active,
    // and the toggle alone brings the enable.
    void Enable() {
        manager->SetEnabled(false);
        screen->SetActive(true);
        manager->SetEnabled(true);
    }

    engine::GameObject* screen = nullptr;
    engine::GameObject* contentObject = nullptr;
    ActivitySelectionPanel* panel = nullptr;
    ActivityManager* manager = nullptr;
};

TEST_F(ActivityManagerTest, EachEnableListsTheGroupsAfterAMomentFromAClearedList) {
    Enable();
    // 18 - 4 = 14 frames in, nothing is listed yet; 8 more make 22, which is past the delay.
    Step(kPopulateFrames - 4);
    EXPECT_EQ(Listed(), 0u);
    Step(8);
    EXPECT_EQ(Listed(), 3u);
    EXPECT_EQ(panel->_currentActivityGroups.size(), 3u);
    // Without the clearing, the count would grow to 6 and then 9 here.
    for (int again = 0; again < 2; ++again) {
        Enable();
        Step(kPopulateFrames + 4);
        EXPECT_EQ(Listed(), 3u) << "enable " << again + 2;
    }
}

TEST_F(ActivityManagerTest, AnEmptyCatalogueKeepsWhatIsListed) {
    Enable();
    Step(kPopulateFrames + 4);
    ASSERT_EQ(Listed(), 3u);
    manager->activitiesCollection.Rhymes.clear();
    Enable();
    Step(kPopulateFrames + 4);
    EXPECT_EQ(Listed(), 3u);
    EXPECT_EQ(panel->_currentActivityGroups.size(), 3u);
}

}  // namespace
