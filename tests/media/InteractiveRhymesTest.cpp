#include <gtest/gtest.h>

#include "WorldTest.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "media/interactive_rhymes/AnimatorInputController.h"
#include "media/interactive_rhymes/InteractiveRhymeController.h"
#include "ui/back_key/HardwareInputManager.h"

namespace {

class InteractiveRhymesTest : public testsupport::WorldTest {
public:
    InteractiveRhymesTest() {
        engine::LayerMask::Define(8, "RhymeLayer");
        auto* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->AddComponent<engine::Camera>();
    }
    ~InteractiveRhymesTest() override { HardwareInputManager::OnClick.Clear(); }

    // A character with an animator whose trigger "Action" is only ever consumed by us reading it.
    engine::Animator* Character(const char* name, engine::Vector3 at, int layer) {
        auto* object = engine::GameObject::Create(name);
        object->SetLayer(layer);
        object->GetTransform()->SetPosition(at);
        object->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
        auto* animator = object->AddComponent<engine::Animator>();
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->parameters.push_back({"Action", engine::AnimatorParameterType::Trigger});
        animator->SetController(controller);
        return animator;
    }
};

TEST_F(InteractiveRhymesTest, ATapOnARhymeCharacterSetsItsActionTriggerATenthOfASecondLater) {
    auto* singer = Character("singer", {0, 0, 0}, 8);
    auto* bystander = Character("bystander", {3, 0, 0}, 0);
    engine::GameObject::Create("rhyme")->AddComponent<AnimatorInputController>();
    Step(2);  // colliders join the physics world on a fixed step

    auto* camera = engine::Camera::Main();
    const auto centre = camera->WorldToScreenPoint({0, 0, 0});
    HardwareInputManager::OnClick.Invoke({centre.x, centre.y});
    EXPECT_FALSE(singer->IsTriggerSet("Action"));
    Step(6);
    EXPECT_TRUE(singer->IsTriggerSet("Action"));

    const auto other = camera->WorldToScreenPoint({3, 0, 0});
    HardwareInputManager::OnClick.Invoke({other.x, other.y});  // not on the rhyme layer
    Step(6);
    EXPECT_FALSE(bystander->IsTriggerSet("Action"));
}

TEST_F(InteractiveRhymesTest, TheGalleryEmptiesTheBackKeyListWhenDisabled) {
    auto* gallery = engine::GameObject::Create("gallery")->AddComponent<InteractiveRhymeController>();
    HardwareInputManager::OnBack.Add([] {});
    gallery->SetEnabled(false);
    EXPECT_TRUE(HardwareInputManager::OnBack.Empty());
}

}  // namespace
