/*
 * Checks what a scene's loading effect does as its object becomes active: it counts launches,
 * clears a leftover toast, prepares the layers for their animation and deals with the menu canvas.
 * Each test hands Place a function that fills in the fields, then looks at the result at once or
 * after a few frames. The launch count is static, so it carries over from one effect to the next,
 * and from one test to the next.
 */
#include "ui/transitions/SceneLoadingEffect.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/ui/dialogs/DialogTest.h"
#include "ui/dialogs/UIToastNotification.h"

namespace {

// The dialog fixture is the base here because the toast test needs a live UIToastNotification
// instance.
class SceneLoadingEffectTest : public testsupport::DialogTest {
public:
    // Built as a scene builder would: fields set under an inactive root, then the root activated.
    template <class SetUp>
    SceneLoadingEffect* Place(SetUp&& setUp) {
        auto* root = engine::GameObject::Create("Scene");
        root->SetActive(false);
        auto* effect = root->AddComponent<SceneLoadingEffect>();
        // The callback gets the root as well as the effect, so a test can hang its layers or
        // canvas below the inactive root and have them wake together with the effect.
        setUp(*effect, *root);
        root->SetActive(true);
        return effect;
    }
};

TEST_F(SceneLoadingEffectTest, OnlyTheFirstSceneOfARunGetsTheAnimationTime) {
    // The static count must start from 0, or an effect made by an earlier test would take the
    // place of the first scene.
    SceneLoadingEffect::MenuLaunch = 0;
    auto* first = Place([](SceneLoadingEffect& e, engine::GameObject&) { e.AnimationTime = 3.0f; });
    Step(2);
    auto* second = Place([](SceneLoadingEffect& e, engine::GameObject&) { e.AnimationTime = 3.0f; });
    Step(2);
    // The first value is read after the second effect has run, which also shows that the later
    // scene leaves the earlier one alone. The count goes 0, 1, 2 while the times are 3 and 0.
    EXPECT_FLOAT_EQ(first->_animTime, 3.0f);
    EXPECT_FLOAT_EQ(second->_animTime, 0.0f);
    EXPECT_EQ(SceneLoadingEffect::MenuLaunch, 2);
}

TEST_F(SceneLoadingEffectTest, ItTakesTheToastAway) {
    UIToastNotification::TriggerToast("Left over", 0.0f);
    // No frame is stepped before the check, so the toast has to be gone by the time activation
    // returns.
    Place([](SceneLoadingEffect&, engine::GameObject&) {});
    EXPECT_EQ(UIToastNotification::Instance()->CurrentText(), "");
}

TEST_F(SceneLoadingEffectTest, WithDoAnimationEveryLayerStartsBlownUpAndTransparent) {
    engine::GameObject* grouped = nullptr;
    engine::GameObject* sprite = nullptr;
    engine::GameObject* image = nullptr;
    Place([&](SceneLoadingEffect& e, engine::GameObject& root) {
        e.DoAnimation = true;
        grouped = engine::RectTransform::CreateObject("Grouped", root.GetTransform());
        grouped->AddComponent<engine::CanvasGroup>();
        grouped->AddComponent<engine::Image>();
        sprite = engine::GameObject::Create("Sprite", root.GetTransform());
        sprite->AddComponent<engine::SpriteRenderer>();
        image = engine::RectTransform::CreateObject("Image", root.GetTransform());
        image->AddComponent<engine::Image>();
        // The three layers cover one way of fading each: a canvas group, a sprite renderer and a
        // bare image.
        e.Layers = {grouped, sprite, image};
    });
    for (engine::GameObject* layer : {grouped, sprite, image}) {
        // No frame has passed yet, so this is the state the animation starts from: ten times the
        // size on all three axes.
        EXPECT_EQ(layer->GetTransform()->LocalScale(), engine::Vector3::One() * 10.0f) << layer->Name();
    }
    EXPECT_FLOAT_EQ(grouped->GetComponent<engine::CanvasGroup>()->Alpha(), 0.0f);
    // The group carries the fade, so the image under it keeps its own alpha.
    EXPECT_FLOAT_EQ(grouped->GetComponent<engine::Image>()->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(sprite->GetComponent<engine::SpriteRenderer>()->GetColor().a, 0.0f);
    EXPECT_FLOAT_EQ(image->GetComponent<engine::Image>()->Alpha(), 0.0f);
}

TEST_F(SceneLoadingEffectTest, TheMenuCanvasSpriteStartsItsFadeAndItsObjectGoesAtTheEndOfTheFrame) {
    engine::SpriteRenderer* renderer = nullptr;
    Place([&](SceneLoadingEffect& e, engine::GameObject& root) {
        auto* canvas = engine::GameObject::Create("MenuCanvas", root.GetTransform());
        renderer = canvas->AddComponent<engine::SpriteRenderer>();
        renderer->SetAlpha(0.0f);
        e.mainMenuCanvas = canvas;
    });
    // One frame is enough for the object to be switched off, yet the tween aimed at its renderer
    // is still registered afterwards. The two checks belong together: hiding the object does not
    // cancel the fade.
    Step();
    EXPECT_FALSE(renderer->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(engine::TweenManager::Current().IsTweeningTarget(renderer));
}

TEST_F(SceneLoadingEffectTest, AMenuCanvasWithoutASpriteIsOnlyShown) {
    // This object stands outside the root and is inactive by itself, so activating the root cannot
    // be what shows it.
    auto* plain = engine::GameObject::Create("Plain");
    plain->SetActive(false);
    Place([&](SceneLoadingEffect& e, engine::GameObject&) { e.mainMenuCanvas = plain; });
    Step(3);
    EXPECT_TRUE(plain->ActiveSelf());
}

}  // namespace
