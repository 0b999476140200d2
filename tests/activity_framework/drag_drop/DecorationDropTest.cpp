/*
 * Plays the bakery's drag and drop by calling the pointer handlers directly, without real events.
 * Open builds and loads a small scene and fills the fixture's references; Drop dresses the copy,
 * moves the mouse near the target and runs press, drag and release. A hit passes through the drag
 * handler to the place holder, the cupcake animations and a celebration effect, while a miss
 * shakes the cake. The last two tests cover the choice of the random effect and the other handler,
 * which snaps ingredients into the bowl.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "activity_framework/drag_drop/DraggableItem.h"
#include "activity_framework/drag_drop/ItemDragHandler.h"
#include "activity_framework/drag_drop/ItemDragHandler2.h"
#include "activity_framework/placeholders/PlaceHolder.h"
#include "arrangement_games/bakery/BakeryGameController.h"
#include "arrangement_games/bakery/CupCakeAnimations.h"
#include "arrangement_games/bakery/OnItemAdded.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/activity_framework/GameSceneHooks.h"
#include "tests/foundation/FoundationTest.h"
#include "ui/scene_kit/SceneKit.h"

namespace {

using com::Merrowin::BakeryArrangement::DraggableItem;
using com::Merrowin::Core::Example::ItemDragHandler;
using com::Merrowin::Core::Example::ItemDragHandler2;
using com::Merrowin::FlowerArrangement::PlaceHolder;

// The sprite has no texture. Its name is what the tests use: the picture placed on the target and
// the animation played are both compared with it.
engine::SpritePtr Named(const std::string& name) {
    return std::make_shared<engine::Sprite>(nullptr, engine::Rect{0, 0, 10, 10}, engine::Vector2{0.5f, 0.5f}, 100.0f,
                                            name);
}

// The bakery's decoration phase with no camera: canvas pixels are the world, so the base release's two
// world units are two pixels.
class DecorationDropTest : public testsupport::FoundationTest {
public:
    // The games' calls, as the app registers them.
    testsupport::GameSceneHooks gameHooks;

    void Open() {
        // The builder writes into the fixture, so each Open points the references at the objects
        // of the newly loaded scene. Objects taken from an earlier scene must not be used after
        // it.
        engine::SceneRegistry::Register("BakeryMain", [this] {
            engine::GameObject* root = engine::GameObject::Create("Scene");
            // The root stays inactive while the scene is wired and is switched on last, so the
            // components become active with their fields already set.
            root->SetActive(false);
            engine::GameObject* canvas = engine::RectTransform::CreateObject("Canvas", root->GetTransform());
            canvas->AddComponent<engine::Canvas>();
            engine::GameObject* systems = engine::GameObject::Create("GameSystems", root->GetTransform());
            baker = systems->AddComponent<BakeryGameController>();
            baker->decoPhaseShakeObj = SceneKit::Object("Cake", canvas->GetTransform(), {0.5f, 0.5f}, {0, 0}, {10, 10});
            engine::GameObject* sparkle = engine::GameObject::Create("Sparkle", root->GetTransform());
            sparkle->SetActive(false);
            baker->effects = {sparkle};
            liners =
                engine::GameObject::Create("Cupckes Liners", root->GetTransform())->AddComponent<CupCakeAnimations>();
            target = SceneKit::Picture("Cupcake Liner Spot", canvas->GetTransform(), Named("empty"), {0.5f, 0.5f},
                                       {200, 100});
            target->GetGameObject()->AddComponent<PlaceHolder>();
            SceneKit::Object("Dots", target->GetTransform(), {0.5f, 0.5f}, {0, 0}, {5, 5});
            engine::GameObject* button = engine::GameObject::Create("SubItem", root->GetTransform());
            handler = button->AddComponent<ItemDragHandler2>();
            handler->SetPlaceHolders({target->GetGameObject()});
            copyImage = SceneKit::Picture("Copy", canvas->GetTransform(), Named("x"), {0.5f, 0.5f}, {-300, 0});
            copy = copyImage->GetGameObject()->AddComponent<DraggableItem>();
            copy->m_sprite = copyImage;
            root->SetActive(true);
        });
        world.Service<engine::SceneManager>().LoadScene("BakeryMain");
        Step(2);
    }
    // The copy shows `sprite`, is of category "Cupcake Liner" and is let go `offset` from the target.
    void Drop(const std::string& sprite, const std::string& item, engine::Vector2 offset) {
        copyImage->SetSprite(Named(sprite));
        copy->optionName = "Cupcake Liner";
        copy->itemName = item;
        const engine::Vector3 spot = target->GetTransform()->Position();
        // The mouse moves first and one update passes, so the new position is in place when the
        // handlers run. The sprite and names are set even earlier, since the release acts on them.
        world.Service<engine::Input>().InjectMouseMove({spot.x + offset.x, spot.y + offset.y});
        Step();
        handler->OnPointerDown(copy->GetGameObject());
        handler->OnDrag(copy->GetGameObject());
        handler->OnPointerUp(copy->GetGameObject());
    }
    // Counts the target's siblings whose name begins with "Sparkle", so a copy with a suffix added
    // to its name counts too. The template itself sits under the root, not under the canvas, and
    // is left out.
    int Effects() const {
        int count = 0;
        for (const engine::Transform* child : target->GetTransform()->Parent()->Children())
            if (child->GetGameObject()->Name().rfind("Sparkle", 0) == 0) ++count;
        return count;
    }

    // These references turn false once their object is destroyed, which is how a test sees that
    // the copy is gone.
    engine::Ref<BakeryGameController> baker;
    engine::Ref<CupCakeAnimations> liners;
    engine::Ref<engine::Image> target;
    engine::Ref<engine::Image> copyImage;
    engine::Ref<DraggableItem> copy;
    engine::Ref<ItemDragHandler2> handler;
};

TEST_F(DecorationDropTest, AHitPlacesThePictureAnimatesAndCelebrates) {
    Open();
    // Each axis is within 2, but the straight distance is about 2.81. The hit therefore shows that
    // x and y are compared separately, not as a radius.
    Drop("cupcake liner 2", "Cake Ribbon", {1.99f, -1.99f});
    EXPECT_EQ(liners->LastPlayed(), "cupcake liner 2");
    EXPECT_EQ(target->GetSprite()->Name(), "cupcake liner 2");
    EXPECT_TRUE(target->GetGameObject()->GetComponent<PlaceHolder>()->itemPlaced);
    EXPECT_FALSE(target->GetTransform()->Find("Dots")->GetGameObject()->ActiveSelf());
    // Checked straight after the release with no update between, so this is the first state of the
    // placed picture.
    EXPECT_EQ(target->GetTransform()->LocalScale(), (engine::Vector3{1.03f, 1, 1}));
    EXPECT_FALSE(copy->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Effects(), 1);
    // The effect and the hidden copy are both still there after the release; 2.1 seconds are
    // enough for both to be destroyed.
    Seconds(2.1);
    EXPECT_EQ(Effects(), 0);
    EXPECT_FALSE(copy);
}

TEST_F(DecorationDropTest, RibbonsAndStickersAnimateOnlyOnTheFirstVariantAndAFarDropShakesTheCake) {
    struct Case {
        const char* sprite;
        int variant;
        engine::Vector2 offset;
        const char* played;
    };
    // An empty last column means that no animation plays. The same ribbon is silent at id 0 and
    // plays at id 1. The last row is exactly 2 off on x, which is already a miss, while 1.99 is a
    // hit.
    const Case cases[] = {
        {"ribbon 1", 0, {0, 0}, ""},
        {"ribbon 1", 1, {0, 0}, "ribbon 1"},
        {"stickers-3", 1, {0, 0}, "stickers-3"},
        {"Choco Chips Cupcake", 1, {2, 0}, ""},
    };
    for (const Case& c : cases) {
        // A new scene for each row, so the last animation played starts out empty and a place
        // filled by the row before does not matter.
        Open();
        baker->SetSelectedItemId(c.variant);
        Drop(c.sprite, "", c.offset);
        EXPECT_EQ(liners->LastPlayed(), c.played) << c.sprite << " " << c.variant;
    }
    // These two checks see the scene of the last row, the miss: the cake was chosen for the shake
    // and the place stayed free.
    EXPECT_EQ(baker->shakeObj.Get(), baker->decoPhaseShakeObj.Get());
    EXPECT_FALSE(target->GetGameObject()->GetComponent<PlaceHolder>()->itemPlaced);
}

TEST_F(DecorationDropTest, TheRandomEffectNeverRepeatsAndAnEmptyListGivesNone) {
    Open();
    std::vector<engine::Ref<engine::GameObject>> three;
    for (const char* name : {"a", "b", "c"}) three.push_back(engine::GameObject::Create(name));
    baker->effects = three;
    const engine::GameObject* last = nullptr;
    // No pick may equal the one just before it, though it may return later, as in a, b, a. 60
    // draws make an accidental pass very unlikely.
    for (int n = 0; n < 60; ++n) {
        const engine::GameObject* pick = baker->GetRandomEffect();
        ASSERT_NE(pick, nullptr);
        EXPECT_NE(pick, last) << n;
        last = pick;
    }
    // With a single effect there is nothing else to choose, so the same one comes back each time.
    baker->effects = {three.front()};
    EXPECT_EQ(baker->GetRandomEffect(), three.front().Get());
    EXPECT_EQ(baker->GetRandomEffect(), three.front().Get());
    baker->effects.clear();
    testsupport::LogCapture log;
    EXPECT_EQ(baker->GetRandomEffect(), nullptr);
    EXPECT_TRUE(log.Contains("no celebration effect"));
}

TEST_F(DecorationDropTest, AnIngredientSnapsIntoTheBowlOrGoesBack) {
    Open();
    // The bowl and the milk share this parent, so their local positions can be compared directly
    // after the snap.
    engine::GameObject* counter = engine::GameObject::Create("Counter");
    engine::GameObject* bowl = engine::GameObject::Create("Bowl", counter->GetTransform());
    bowl->GetTransform()->SetPosition({400, 400, 0});
    engine::GameObject* contents = engine::GameObject::Create("Contents", counter->GetTransform());
    contents->AddComponent<OnItemAdded>();
    // This child has the same name as the dragged milk and starts hidden; a successful drop makes
    // it visible in the bowl.
    engine::GameObject* milkInBowl = engine::GameObject::Create("Milk", contents->GetTransform());
    milkInBowl->SetActive(false);
    engine::GameObject* milk = engine::GameObject::Create("Milk", counter->GetTransform());
    milk->SetTag("FillItems");
    milk->GetTransform()->SetPosition({50, 50, 0});
    auto* ingredient = milk->AddComponent<ItemDragHandler>();
    ingredient->SetPlaceHolders({bowl});
    const auto dropAt = [&](engine::Vector2 at) {
        world.Service<engine::Input>().InjectMouseMove(at);
        Step();
        ingredient->OnPointerDown(milk);
        ingredient->OnDrag(milk);
        ingredient->OnPointerUp(milk);
    };
    // 2 off on x alone is too far, so the milk returns to its start at (50, 50). The next drop is
    // 1.5 off on both axes and snaps.
    dropAt({402, 400});
    EXPECT_EQ(milk->GetTransform()->Position(), (engine::Vector3{50, 50, 0}));
    dropAt({401.5f, 398.5f});
    EXPECT_EQ(milk->GetTransform()->LocalPosition(), bowl->GetTransform()->LocalPosition());
    EXPECT_EQ(baker->bowlContents, std::vector<std::string>{"Milk"});
    EXPECT_TRUE(milkInBowl->ActiveSelf());
}

}  // namespace
