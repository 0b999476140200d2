/*
 * Checks a spinning picture that deals out letter cards, one at the end of each half turn. The
 * fixture builds the object tree by hand, and each test then steps the world in whole half turns
 * and reads the card's sprite name, the spin angle or the canvas group. Setting isLoading on the
 * manager is the signal that ends the waiting state.
 */
#include "ui/transitions/LoadingManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

class LoadingManagerTest : public testsupport::WorldTest {
public:
    LoadingManager* Make(std::vector<std::string> letters) {
        // The root starts inactive and is activated only after the pictures, letters and canvas
        // group are in place, so the manager never wakes up half filled.
        auto* root = engine::RectTransform::CreateObject("Loading", nullptr, false);
        auto* backdrop = root->AddComponent<engine::Image>();
        backdrop->SetEnabled(false);
        auto* manager = root->AddComponent<LoadingManager>();
        manager->loadingImage =
            engine::RectTransform::CreateObject("Turn", root->GetTransform())->AddComponent<engine::Image>();
        cards = engine::RectTransform::CreateObject("Cards", root->GetTransform())->AddComponent<engine::Image>();
        manager->alphabetImage = cards;
        for (const auto& letter : letters) {
            manager->alphabetSprite.push_back(
                engine::Sprite::Create(engine::Texture::Create(2, 2, letter), {0.5f, 0.5f}, 100.0f, letter));
        }
        group = root->AddComponent<engine::CanvasGroup>();
        manager->canvasGroup = group;
        root->SetActive(true);
        return manager;
    }
    // A card without a sprite reads as an empty string, which lets tests compare names without a
    // null check.
    std::string Card() const { return cards->GetSprite() ? cards->GetSprite()->Name() : std::string(); }
    // One half turn of the default second.
    void HalfTurn() { Step(60); }

    engine::Image* cards = nullptr;
    engine::CanvasGroup* group = nullptr;
};

TEST_F(LoadingManagerTest, EachHalfTurnShowsTheNextLetterAndWrapsRound) {
    Make({"A", "B"});
    // Two frames start the turn but are far from its end, so no letter may show yet.
    Step(2);
    EXPECT_EQ(Card(), "");
    std::vector<std::string> shown;
    for (int i = 0; i < 3; ++i) {
        HalfTurn();
        shown.push_back(Card());
    }
    // With two letters the third half turn runs past the end of the list and starts again at A.
    EXPECT_EQ(shown, (std::vector<std::string>{"A", "B", "A"}));
}

TEST_F(LoadingManagerTest, OnceLoadingItStopsTakingTapsShowsTheBackdropAndPauses) {
    LoadingManager* manager = Make({"A"});
    HalfTurn();
    manager->isLoading = true;
    HalfTurn();
    EXPECT_FALSE(group->BlocksRaycasts());
    EXPECT_TRUE(manager->bgAlphaImage->Enabled());
    EXPECT_FALSE(manager->Turn().IsPlaying());
    // The angle is kept and compared after another 90 frames, one and a half turns' worth, so a
    // tween that still crept on would be caught.
    const float angle = manager->loadingImage->GetTransform()->LocalEulerAngles().z;
    Step(90);
    EXPECT_FLOAT_EQ(manager->loadingImage->GetTransform()->LocalEulerAngles().z, angle);
}

TEST_F(LoadingManagerTest, WithoutLetterPicturesTheTurnGoesOnAndShowsNothing) {
    LoadingManager* manager = Make({});
    HalfTurn();
    HalfTurn();
    EXPECT_EQ(Card(), "");
    EXPECT_TRUE(manager->Turn().IsPlaying());
}

}  // namespace
