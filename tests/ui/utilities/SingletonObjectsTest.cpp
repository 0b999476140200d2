/*
 * Loads a scene holding a second SingletonObjects while one already lives, and checks that the
 * earlier object survives with its child while the newcomer goes with everything under it.
 */
#include "ui/utilities/SingletonObjects.h"

#include <gtest/gtest.h>

#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"

namespace {

class SingletonObjectsTest : public testsupport::WorldTest {
public:
    void Load(const char* scene) {
        world.Service<engine::SceneManager>().LoadScene(scene);
        Step(2);
    }
};

TEST_F(SingletonObjectsTest, OneObjectLivesAcrossLoadsAndASecondOneInASceneIsRemoved) {
    engine::SceneRegistry::Register("WithSecond", [] {
        engine::GameObject* holder = engine::GameObject::Create("Second");
        // Prop carries no SingletonObjects of its own, so its absence later shows that the removal
        // reaches the children too.
        engine::GameObject::Create("Prop", holder->GetTransform());
        holder->AddComponent<SingletonObjects>();
    });
    engine::Ref<SingletonObjects> first = SingletonObjects::Instance();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetGameObject()->Name(), "SingletonObjects");
    // Added by hand after the instance exists, so it can only be found after the load if the first
    // object kept its hierarchy.
    engine::GameObject::Create("Kept child", first->GetTransform());

    Load("WithSecond");
    ASSERT_TRUE(first);
    EXPECT_EQ(SingletonObjects::Instance(), first.Get());
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<SingletonObjects>().size(), 1u);
    EXPECT_EQ(engine::GameObject::Find("Second"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("Prop"), nullptr) << "the second one's whole object goes";
    EXPECT_NE(engine::GameObject::Find("Kept child"), nullptr);
}

}  // namespace
