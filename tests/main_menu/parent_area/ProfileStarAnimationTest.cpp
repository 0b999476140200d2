/*
 * Checks the profile badge: how full its star bar is, what it shows without a profile, and its two
 * star animations. The fill rule is tested as a plain function, the rest on a badge that MakeBadge
 * wires up by hand and leaves hidden. A test first sets what the badge reads, then activates it,
 * starts an animation with a counting callback and steps frames, 60 to the second, to either side
 * of each expected moment.
 */
#include "main_menu/parent_area/ProfileStarAnimation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/progress/LevelTrackerManager.h"
#include "tests/foundation/FoundationTest.h"

namespace {

// Level 3 needs 75 stars, so 74 leaves the bar just short of full, and level 1 with 10 stars gives
// 10 / 25 = 0.4. Level 0 would divide by zero and gives an empty bar instead.
TEST(ProfileStarAnimationFillTest, TheBarFillsTowardsLevelTimesTwentyFive) {
    struct Case {
        int level, stars;
        float fill;
    };
    constexpr Case kCases[] = {{3, 0, 0.0f}, {3, 74, 74.0f / 75.0f}, {1, 10, 0.4f}, {2, 10, 0.2f}, {0, 5, 0.0f}};
    for (const auto& c : kCases)
        EXPECT_FLOAT_EQ(ProfileStarAnimation::StarFill(c.level, c.stars), c.fill) << c.level << " " << c.stars;
}

class ProfileStarAnimationTest : public testsupport::FoundationTest {
public:
    // The badge built hidden, as a scene does, with `stars` star pictures; shown by the caller.
    ProfileStarAnimation* MakeBadge(int stars) {
        badge = engine::GameObject::Create("Profile");
        // Hidden before the component is added, so its set-up waits for SetActive(true) and finds
        // the fields assigned below.
        badge->SetActive(false);
        auto* profile = badge->AddComponent<ProfileStarAnimation>();
        const auto label = [&](const char* name) {
            return engine::GameObject::Create(name, badge->GetTransform())->AddComponent<engine::Text>();
        };
        profile->profileName = label("Name");
        // A recognisable text: if it is still there after showing, the badge has left the name
        // alone.
        profile->profileName->SetText("Placed name");
        profile->_levelText = label("Level");
        profile->_starText = label("Stars");
        profile->_starFillBar = engine::GameObject::Create("Bar", badge->GetTransform())->AddComponent<engine::Image>();
        profile->animObj = engine::GameObject::Create("Anim", badge->GetTransform());
        profile->TargetTween = engine::GameObject::Create("Target", badge->GetTransform());
        for (int i = 0; i < stars; ++i) {
            auto* star = engine::GameObject::Create("Star" + std::to_string(i), badge->GetTransform());
            star->AddComponent<engine::Image>();
            // The place in this list is the order of flight, which the test of three stars depends
            // on.
            profile->moveteen.emplace_back(star);
        }
        return profile;
    }
    // A star that has arrived is recognised by its switched-off picture; its object stays, so its
    // position can still be read.
    bool Flown(ProfileStarAnimation* profile, std::size_t star) {
        return !profile->moveteen[star]->GetComponent<engine::Image>()->Enabled();
    }

    engine::GameObject* badge = nullptr;
};

// The tracker is created from the saved numbers before the badge is shown, and no frame is stepped
// in between: the texts and the bar must be right as soon as SetActive returns. Showing the badge
// also stores the level it displayed.
TEST_F(ProfileStarAnimationTest, WithoutAProfileTheLevelAndStarsStillShow) {
    engine::PlayerPrefs::SetEncryptedInt(LevelTrackerManager::kPlayerLevelKey, 3);
    engine::PlayerPrefs::SetEncryptedInt(LevelTrackerManager::kPlayerStarKey, 74);
    engine::GameObject::Create("Progress")->AddComponent<LevelTrackerManager>();
    auto* profile = MakeBadge(0);
    badge->SetActive(true);
    EXPECT_EQ(profile->profileName->GetText(), "Placed name");
    EXPECT_EQ(profile->_levelText->GetText(), "3");
    EXPECT_EQ(profile->_starText->GetText(), "74");
    EXPECT_FLOAT_EQ(profile->_starFillBar->FillAmount(), 74.0f / 75.0f);
    EXPECT_EQ(engine::PlayerPrefs::GetEncryptedInt(ProfileStarAnimation::kShownLevelKey), 3);
}

// One star arrives every half second, at 0.5, 1.0 and 1.5 s. The steps add up to 27, 33, 63 and 93
// frames, so the checks stand 0.05 s before the first arrival and 0.05 s after each one. The
// callback must wait for the last star.
TEST_F(ProfileStarAnimationTest, AFlightOfThreeStarsFliesThemInTurnAndEndsOnce) {
    auto* profile = MakeBadge(3);
    badge->SetActive(true);
    int done = 0;
    profile->StartStarAnim([&] { ++done; });
    EXPECT_TRUE(profile->animObj->ActiveSelf());
    Step(27);  // 0.45 s
    EXPECT_FALSE(Flown(profile, 0));
    Step(6);  // 0.55 s
    EXPECT_TRUE(Flown(profile, 0));
    EXPECT_FALSE(Flown(profile, 1));
    Step(30);  // 1.05 s
    EXPECT_TRUE(Flown(profile, 1));
    EXPECT_FALSE(Flown(profile, 2));
    EXPECT_EQ(done, 0);
    Step(30);  // 1.55 s
    EXPECT_TRUE(Flown(profile, 2));
    EXPECT_EQ(done, 1);
    // The star has to end exactly on the target, not merely close to it.
    EXPECT_EQ(profile->moveteen[2]->GetTransform()->Position(), profile->TargetTween->GetTransform()->Position());
    // One more second, in which a callback that fired twice would raise the count.
    Step(60);
    EXPECT_EQ(done, 1);
}

// After 115 frames, about 1.92 s, the badge must still be up; ten frames later, at about 2.08 s,
// the callback has run once and both the badge and its animation object are hidden.
TEST_F(ProfileStarAnimationTest, TheTimedShowHidesTheBadgeAfterTwoSeconds) {
    auto* profile = MakeBadge(0);
    badge->SetActive(true);
    int done = 0;
    profile->StartStarAnimAsync([&] { ++done; });
    EXPECT_TRUE(profile->animObj->ActiveSelf());
    Step(115);
    EXPECT_EQ(done, 0);
    Step(10);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(badge->ActiveSelf());
    EXPECT_FALSE(profile->animObj->ActiveSelf());
}

}  // namespace
