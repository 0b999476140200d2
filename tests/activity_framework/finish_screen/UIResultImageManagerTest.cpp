/*
 * Checks which picture a result screen shows when it opens: its own sprite while no capture is
 * kept, and the kept capture once there is one. The fixture makes the capture manager first, and
 * the test then opens one screen before a capture and one after it.
 */
#include <gtest/gtest.h>

#include "WorldTest.h"
#include "activity_framework/finish_screen/ScreenCaptureManager.h"
#include "activity_framework/finish_screen/UIResultImageManager.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/pages/ManagerFactory.h"

namespace {

class UIResultImageManagerTest : public testsupport::WorldTest {
public:
    UIResultImageManagerTest() {
        // Refresh runs before the capture manager is created, and again in the destructor once the
        // test is over.
        Kestrelwood::Common::ManagerFactory::Refresh();
        capture = engine::GameObject::Create("ScreenCaptureManager")
                      ->AddComponent<com::Merrowin::Utils::ScreenCaptureManager>();
    }
    ~UIResultImageManagerTest() override { Kestrelwood::Common::ManagerFactory::Refresh(); }

    UIResultImageManager* OpenResultScreen(const engine::SpritePtr& sceneSprite) {
        auto* object = engine::RectTransform::CreateObject("ResultImage", nullptr);
        auto* image = object->AddComponent<engine::Image>();
        image->SetSprite(sceneSprite);
        auto* result = object->AddComponent<UIResultImageManager>();
        // Assigned before the step, because the choice of picture is made on this image in the
        // frames after AddComponent.
        result->ResultImage = image;
        Step();
        return result;
    }

    com::Merrowin::Utils::ScreenCaptureManager* capture = nullptr;
};

TEST_F(UIResultImageManagerTest, TheResultScreenShowsTheKeptPictureOrElseItsOwn) {
    auto own = engine::Sprite::Create(engine::Texture::Create(4, 4, "Frame"));
    UIResultImageManager* before = OpenResultScreen(own);
    EXPECT_EQ(before->ResultImage->GetSprite(), own) << "no picture kept yet";
    EXPECT_EQ(before->ResultSprite, nullptr);

    capture->ReadPixels(100, 100, nullptr, true);
    Step();
    ASSERT_TRUE(capture->CachedSprite());
    // A second screen is opened because the first one made its choice while no picture was kept.
    UIResultImageManager* after = OpenResultScreen(own);
    EXPECT_EQ(after->ResultImage->GetSprite(), capture->CachedSprite());
    EXPECT_EQ(after->ResultSprite, capture->CachedSprite());
}

}  // namespace
