/*
 * Checks that the background picture is replaced in one edition, kept in the other, and that a
 * missing picture or graphic is logged. The edition is a flag in the shared local data, so it is
 * set before the object carrying the component is switched on.
 */
#include "ui/scenery/AutoBgChange.h"

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "foundation/state/LocalDataManager.h"
#include "tests/foundation/FoundationTest.h"

namespace {

class AutoBgChangeTest : public testsupport::FoundationTest {
public:
    template <class Graphic>
    Graphic* Place(bool merrowin, bool withSprite) {
        LocalDataManager::Instance()->IsHopscape = merrowin;
        auto* object = engine::RectTransform::CreateObject("Background", nullptr, false);
        auto* graphic = object->AddComponent<Graphic>();
        auto* change = object->AddComponent<AutoBgChange>();
        if (withSprite) change->MerrowinBG = background;
        // Switched on last, when the graphic, the component and its picture are in place, so that
        // its start-up sees the finished setup. Two frames let it run.
        object->SetActive(true);
        Step(2);
        return graphic;
    }

    engine::SpritePtr background = engine::Sprite::Create(engine::Texture::Create(4, 4, "merrowin-bg"));
    testsupport::LogCapture log;
};

TEST_F(AutoBgChangeTest, TheMerrowinEditionShowsItsPictureOnTheImageOrTheRawImage) {
    EXPECT_EQ(Place<engine::Image>(true, true)->GetSprite(), background);
    // A raw image shows a texture, not a sprite, so the texture of the same picture is expected.
    EXPECT_EQ(Place<engine::RawImage>(true, true)->GetTexture(), background->GetTexture());
    EXPECT_FALSE(log.Contains("MerrowinBG sprite is null"));
}

TEST_F(AutoBgChangeTest, TheOtherEditionKeepsThePictureOfTheScene) {
    // The graphic is created without a sprite, so null here means that it was left alone.
    EXPECT_EQ(Place<engine::Image>(false, true)->GetSprite(), nullptr);
    EXPECT_FALSE(log.Contains("MerrowinBG sprite is null"));
}

TEST_F(AutoBgChangeTest, AMissingPictureOrGraphicIsLogged) {
    Place<engine::Image>(true, false);
    EXPECT_TRUE(log.Contains(AutoBgChange::kMissingLog));
    // Both halves expect the same message. Without clearing, the one for the missing picture would
    // also satisfy the check for the missing graphic.
    log.Clear();
    auto* bare = engine::GameObject::Create("Bare");
    bare->SetActive(false);
    bare->AddComponent<AutoBgChange>()->MerrowinBG = background;
    bare->SetActive(true);
    Step(2);
    EXPECT_TRUE(log.Contains(AutoBgChange::kMissingLog));
}

}  // namespace
