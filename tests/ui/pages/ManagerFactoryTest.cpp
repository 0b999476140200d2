/*
 * Checks how ManagerFactory finds a component by its type and remembers the answer. The tests
 * place components on objects in a test world, ask Get for them and read Count to see how many
 * types are remembered. The cache is reached without an instance and is shared between tests, so
 * the fixture empties it at the end.
 */
#include "ui/pages/ManagerFactory.h"

#include <gtest/gtest.h>

#include "WorldTest.h"
#include "engine/core/GameObject.h"

namespace {

using Kestrelwood::Common::ManagerFactory;

struct SoundManager : engine::Component {};
struct MenuSoundManager : SoundManager {};

class ManagerFactoryTest : public testsupport::WorldTest {
public:
    // Runs before the base fixture is torn down, so no entry outlives the objects it points to.
    ~ManagerFactoryTest() override { ManagerFactory::Refresh(); }
    template <class T>
    T* Make(const char* name, bool active = true) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->SetActive(active);
        return object->AddComponent<T>();
    }
};

TEST_F(ManagerFactoryTest, AMissCachesNothingAndTheObjectIsFoundOnceItExists) {
    EXPECT_EQ(ManagerFactory::Get<SoundManager>(), nullptr);
    EXPECT_EQ(ManagerFactory::Count(), 0u);
    auto* hidden = Make<SoundManager>("hidden", false);
    EXPECT_EQ(ManagerFactory::Get<SoundManager>(), nullptr);  // only active objects count
    auto* shown = Make<SoundManager>("shown");
    EXPECT_EQ(ManagerFactory::Get<SoundManager>(), shown);
    EXPECT_EQ(ManagerFactory::Count(), 1u);
    // Cached: an object that now comes first in the scene is not looked at until a refresh.
    hidden->GetGameObject()->SetActive(true);
    EXPECT_EQ(ManagerFactory::Get<SoundManager>(), shown);
    ManagerFactory::Refresh();
    EXPECT_EQ(ManagerFactory::Count(), 0u);
    EXPECT_EQ(ManagerFactory::Get<SoundManager>(), hidden);
}

TEST_F(ManagerFactoryTest, ASubclassServesItsBaseAndEachTypeHasItsOwnEntry) {
    auto* menu = Make<MenuSoundManager>("menu");
    EXPECT_EQ(ManagerFactory::Get<SoundManager>(), menu);
    EXPECT_EQ(ManagerFactory::Get<MenuSoundManager>(), menu);
    // One object, two entries: the count follows the types asked for, not the components found.
    EXPECT_EQ(ManagerFactory::Count(), 2u);
}

}  // namespace
