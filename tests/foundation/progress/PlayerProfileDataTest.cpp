/*
 * Checks that PlayerProfileData keeps name, picture index and age in encrypted preferences, that
 * it hands out avatar sprites by index, and that PlayRecordObjects::Build() puts it on one lasting
 * object together with the analytics and level components. The fixture supplies a profile of its
 * own, which the last test has to remove before building the record.
 */
#include <gtest/gtest.h>

#include "FoundationTest.h"
#include "LogCapture.h"
#include "engine/art/ArtKit.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/progress/InGameAnalyticsManager.h"
#include "foundation/progress/LevelTrackerManager.h"
#include "foundation/progress/PlayRecordObjects.h"
#include "foundation/progress/PlayerProfileData.h"

namespace {

using engine::PlayerPrefs;

class PlayerProfileDataTest : public testsupport::FoundationTest {
public:
    PlayerProfileData* profile = engine::GameObject::Create("Profile")->AddComponent<PlayerProfileData>();
    testsupport::LogCapture log;
};

TEST_F(PlayerProfileDataTest, TheProfileIsEmptyUntilSomethingStoresItThenReadsBackFromEncryptedEntries) {
    EXPECT_EQ(profile->ProfileName(), "");
    EXPECT_EQ(profile->ProfileImage(), 0);
    EXPECT_EQ(profile->Age(), 0);

    profile->SetProfileName("Mila");
    profile->SetProfileImage(3);
    profile->SetAge(5);
    EXPECT_EQ(profile->ProfileName(), "Mila");
    EXPECT_EQ(profile->ProfileImage(), 3);
    EXPECT_EQ(profile->Age(), 5);
    // Reading the entries directly shows that the setters stored the values under these keys and
    // did not just remember them in the component.
    EXPECT_EQ(PlayerPrefs::GetEncryptedString("ProfileNameKey"), "Mila");
    EXPECT_EQ(PlayerPrefs::GetEncryptedInt("ProfileImageKey"), 3);
    EXPECT_EQ(PlayerPrefs::GetEncryptedInt("AgeKey"), 5);
    // A plain read of the same key falls back to its default, so the name is not to be found as
    // ordinary text.
    EXPECT_EQ(PlayerPrefs::GetString("ProfileNameKey", "plain"), "plain");
}

TEST_F(PlayerProfileDataTest, AnAvatarIndexGivesItsPictureAndAnIndexOutsideTheListNone) {
    auto& art = engine::ArtKit::Current();
    profile->profileSprites = {art.Shape({}, "first"), art.Shape({}, "second")};
    EXPECT_EQ(profile->GetProfileAvatar(1), profile->profileSprites[1]);
    // With two sprites the valid indexes are 0 and 1, so 2 is the first one past the end. Each bad
    // index gives null and one log line, hence the Clear() in every round.
    for (int index : {2, -1, 100}) {
        log.Clear();
        EXPECT_EQ(profile->GetProfileAvatar(index), nullptr) << index;
        EXPECT_EQ(log.Lines().size(), 1u) << index;
    }
}

TEST_F(PlayerProfileDataTest, ThePlayRecordIsPlacedOnceAppWideWithItsAvatars) {
    // The fixture's profile must be gone at once, so that Instance() can only mean the one Build()
    // makes. The profile pointer must not be used after this.
    engine::Object::DestroyImmediate(profile->GetGameObject());
    engine::GameObject* record = PlayRecordObjects::Build();
    ASSERT_NE(InGameAnalyticsManager::Instance(), nullptr);
    ASSERT_NE(LevelTrackerManager::Instance(), nullptr);
    ASSERT_NE(PlayerProfileData::Instance(), nullptr);
    EXPECT_EQ(InGameAnalyticsManager::Instance()->GetGameObject(), record);
    EXPECT_EQ(PlayerProfileData::Instance()->GetGameObject(), record);
    // The object belongs to the kept scene and not to the one being played, so a scene change does
    // not take it away.
    EXPECT_EQ(record->SceneHandle(), engine::World::kKeptSceneHandle);
    const auto& avatars = PlayerProfileData::Instance()->profileSprites;
    EXPECT_EQ(avatars.size(), 6u);
    EXPECT_NE(PlayerProfileData::Instance()->GetProfileAvatar(0), nullptr);
}

}  // namespace
