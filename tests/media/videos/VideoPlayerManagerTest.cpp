#include "media/videos/VideoPlayerManager.h"

#include <gtest/gtest.h>

#include "WorldTest.h"
#include "engine/core/GameObject.h"

namespace {

class VideoPlayerManagerTest : public testsupport::WorldTest {
protected:
    ~VideoPlayerManagerTest() override { VideoPlayerManager::Instance = nullptr; }
};

TEST_F(VideoPlayerManagerTest, TheFirstManagerStaysInstanceUntilItIsDestroyed) {
    auto* first = engine::GameObject::Create("first")->AddComponent<VideoPlayerManager>();
    auto* secondObject = engine::GameObject::Create("second");
    secondObject->AddComponent<VideoPlayerManager>();
    EXPECT_EQ(VideoPlayerManager::Instance.Get(), first);

    engine::GameObject::Destroy(first->GetGameObject());
    Step();
    EXPECT_FALSE(VideoPlayerManager::Instance);
    auto* third = engine::GameObject::Create("third")->AddComponent<VideoPlayerManager>();
    EXPECT_EQ(VideoPlayerManager::Instance.Get(), third);
}

TEST_F(VideoPlayerManagerTest, TheMediaPlayerIsThePlacedOneElseTheOneOnItsObject) {
    auto* object = engine::GameObject::Create("Video");
    auto* own = object->AddComponent<MediaPlayer>();
    auto* manager = object->AddComponent<VideoPlayerManager>();
    EXPECT_EQ(manager->mediaPlayer.Get(), own);

    // Placed before the root is activated, as a scene builder does.
    auto* root = engine::GameObject::Create("root");
    root->SetActive(false);
    auto* placed = engine::GameObject::Create("player", root->GetTransform())->AddComponent<MediaPlayer>();
    auto* other = engine::GameObject::Create("manager", root->GetTransform());
    other->AddComponent<MediaPlayer>();
    auto* placedManager = other->AddComponent<VideoPlayerManager>();
    placedManager->mediaPlayer = placed;
    root->SetActive(true);
    EXPECT_EQ(placedManager->mediaPlayer.Get(), placed);
}

TEST_F(VideoPlayerManagerTest, StoppingThroughInstanceStopsPlayback) {
    auto* object = engine::GameObject::Create("Video");
    auto* player = object->AddComponent<MediaPlayer>();
    object->AddComponent<VideoPlayerManager>();
    player->Play();
    VideoPlayerManager::Instance->mediaPlayer->Stop();
    EXPECT_FALSE(player->IsPlaying());
}

}  // namespace
