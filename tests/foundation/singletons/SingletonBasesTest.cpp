/*
 * Compares the singleton bases by giving each a small component and watching what happens on first
 * use, on a second copy, on a scene change, on destruction and on quitting. The scenes registered
 * by the fixture bring in further copies when they are loaded, so duplicates arise the way they
 * would in play. The bases differ in what they do with a second copy: some remove it, one only
 * logs it. Since they keep their instance in statics, the last tests check that nothing stays
 * behind for a later world.
 */
#include <gtest/gtest.h>

#include "LogCapture.h"
#include "WorldTest.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "foundation/singletons/FabloBehaviourSingleton.h"
#include "foundation/singletons/GenericDontDestroyOnLoad.h"
#include "foundation/singletons/GenericManager.h"
#include "foundation/singletons/GenericSingleton.h"
#include "foundation/singletons/KitGenericSingleton.h"
#include "foundation/singletons/OnDemandSingleton.h"
#include "foundation/singletons/PoolGenericSingleton.h"
#include "foundation/singletons/Singleton.h"

namespace {

using engine::GameObject;

// Each class passes itself as the template argument, so each gets its own instantiation of the
// base and with it an instance slot of its own.
class PersistentThing : public GenericManager<PersistentThing> {};
class SceneThing : public GenericSingleton<SceneThing> {};
class KeptThing : public GenericDontDestroyOnLoad<KeptThing> {
public:
    int levelsLoaded = 0;

protected:
    // Counts the loads this instance hears about, which shows that it is alive and still listening
    // after a scene change.
    void OnLevelLoaded(engine::Scene) override { ++levelsLoaded; }
};
class SceneController : public FabloBehaviourSingleton<SceneController> {
public:
    bool awakeChildRan = false;

protected:
    // Runs only for the instance that takes the slot, so the flag tells the first copy from a
    // rejected one.
    void AwakeChild() override { awakeChildRan = true; }
};
// Its base is still instantiated for SceneController, so it has no slot of its own.
class DerivedController : public SceneController {};
class LockedThing : public Singleton<LockedThing> {};
namespace ads {
// Sits in a nested namespace to show that the name of the created object carries the namespaces,
// joined by dots.
class AdThing : public MBSingleton<AdThing> {};
}  // namespace ads
// Two different bases are both called GenericSingleton, so they are written with their full
// namespaces.
class PoolThing : public Toyhouse::Pool::Singleton::GenericSingleton<PoolThing> {};
class KitThing : public SingletonKit::GenericSingleton<KitThing> {};

class SingletonBasesTest : public testsupport::WorldTest {
public:
    SingletonBasesTest() {
        // Registering only stores the builder; the objects inside it are created when the scene is
        // loaded.
        engine::SceneRegistry::Register("Empty", [] {});
        engine::SceneRegistry::Register("WithPersistentDuplicate",
                                        [] { GameObject::Create("dup")->AddComponent<PersistentThing>(); });
        engine::SceneRegistry::Register("WithKeptDuplicate",
                                        [] { GameObject::Create("dup")->AddComponent<KeptThing>(); });
        engine::SceneRegistry::Register("WithLocked",
                                        [] { GameObject::Create("locked")->AddComponent<LockedThing>(); });
        engine::Log::SetAppLogEnabled(true);
    }
    // The load takes effect during the step, so afterwards the new scene's objects exist and those
    // of the old one are gone.
    void Load(const char* scene) {
        scenes.LoadScene(scene);
        Step();
    }
    engine::SceneManager& scenes = world.Service<engine::SceneManager>();
    testsupport::LogCapture log;
};

TEST_F(SingletonBasesTest, PersistentInstanceIsMadeUnderTheContainerAndDuplicatesAreRemoved) {
    PersistentThing* first = PersistentThing::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetGameObject()->Name(), "PersistentThing");
    EXPECT_EQ(first->GetTransform()->Parent()->GetGameObject()->Name(), "PersistantSingletons");
    // Creating the first instance must not be mistaken for a duplicate of itself.
    EXPECT_FALSE(log.Contains("Deleting duplicate"));
    EXPECT_EQ(PersistentThing::Instance(), first);

    Load("WithPersistentDuplicate");
    EXPECT_TRUE(log.Contains("Deleting duplicate"));
    // The duplicate is reported while the scene loads, but its removal takes effect later, so one
    // more step passes before counting.
    Step();
    EXPECT_EQ(GameObject::FindObjectsOfType<PersistentThing>().size(), 1u);
    EXPECT_EQ(PersistentThing::Instance(), first);
}

TEST_F(SingletonBasesTest, NonPersistentInstanceIsRemadeInTheNextScene) {
    // A Ref turns false once its object is destroyed, whereas a plain pointer would dangle after
    // the load and could not be tested.
    engine::Ref<SceneThing> first = SceneThing::Instance();
    EXPECT_EQ(first->GetTransform()->Parent()->GetGameObject()->Name(), "NonPersistantSingletons");
    Load("Empty");
    EXPECT_FALSE(first);
    SceneThing* second = SceneThing::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetTransform()->Parent()->GetGameObject()->Name(), "NonPersistantSingletons");
}

TEST_F(SingletonBasesTest, KeptInstanceSurvivesLoadsHearsThemAndDropsDuplicatesWithItsId) {
    KeptThing* kept = KeptThing::Instance();
    // The instance exists before this load, so it hears it as its first one, and the next load
    // brings the count to 2.
    Load("Empty");
    ASSERT_EQ(KeptThing::Instance(), kept);
    EXPECT_EQ(kept->levelsLoaded, 1);
    Load("WithKeptDuplicate");
    EXPECT_TRUE(log.Contains("Deleting duplicate - "));
    Step();
    EXPECT_EQ(GameObject::FindObjectsOfType<KeptThing>().size(), 1u);
    EXPECT_EQ(kept->levelsLoaded, 2);
}

TEST_F(SingletonBasesTest, SceneOwnSingletonRegistersTheFirstAndOnlyLogsASecond) {
    EXPECT_EQ(SceneController::Instance(), nullptr);  // never finds or creates
    auto* a = GameObject::Create("a")->AddComponent<SceneController>();
    auto* b = GameObject::Create("b")->AddComponent<DerivedController>();  // a derived type shares the slot
    EXPECT_EQ(SceneController::Instance(), a);
    EXPECT_TRUE(a->awakeChildRan);
    EXPECT_FALSE(b->awakeChildRan);
    EXPECT_TRUE(log.Contains("Instance already exists."));
    // Once the first is destroyed the slot is empty. The second copy is still alive, as the Ref
    // shows, but does not move up into it.
    engine::Object::DestroyImmediate(a->GetGameObject());
    EXPECT_FALSE(SceneController::IsValid());
    EXPECT_NE(engine::Ref<DerivedController>(b), nullptr);
}

TEST_F(SingletonBasesTest, LockedSingletonIsGoneForGoodAfterAnyDestruction) {
    LockedThing* locked = LockedThing::Instance();
    ASSERT_NE(locked, nullptr);
    EXPECT_EQ(locked->GetGameObject()->Name(), "(anonymous namespace).LockedThing (Singleton)");
    // From here on Instance() returns null and logs it instead of creating a new object. Even a
    // component that a scene brings along does not fill the slot again, so callers must be ready
    // for null.
    engine::Object::DestroyImmediate(locked->GetGameObject());
    EXPECT_EQ(LockedThing::Instance(), nullptr);
    EXPECT_TRUE(log.Contains("already destroyed. Returning null."));
    Load("WithLocked");
    EXPECT_EQ(LockedThing::Instance(), nullptr);
}

TEST_F(SingletonBasesTest, OnDemandSingletonLosesOnlyTheSecondComponent) {
    ads::AdThing* first = ads::AdThing::instance();
    EXPECT_EQ(first->GetGameObject()->Name(), "(anonymous namespace).ads.AdThing");
    auto* other = GameObject::Create("other");
    other->AddComponent<ads::AdThing>();
    // The extra component goes during the step; its object "other" stays, so whatever else is on
    // that object is not lost.
    Step();
    EXPECT_EQ(other->GetComponent<ads::AdThing>(), nullptr);
    EXPECT_EQ(GameObject::Find("other"), other);
    EXPECT_EQ(ads::AdThing::instance(), first);
}

TEST_F(SingletonBasesTest, KitSingletonsDestroyTheObjectsOfLaterCopies) {
    PoolThing* pool = PoolThing::Instance();
    KitThing* kit = KitThing::Instance();
    auto* poolCopy = GameObject::Create("poolCopy");
    poolCopy->AddComponent<PoolThing>();
    auto* kitCopy = GameObject::Create("kitCopy");
    kitCopy->AddComponent<KitThing>();
    // Taken while both copies are still alive, because the step destroys the whole objects, not
    // only the components.
    engine::Ref<GameObject> poolRef(poolCopy), kitRef(kitCopy);
    Step();
    EXPECT_FALSE(poolRef);
    EXPECT_FALSE(kitRef);
    EXPECT_EQ(PoolThing::Instance(), pool);
    EXPECT_EQ(KitThing::Instance(), kit);
}

TEST_F(SingletonBasesTest, QuitClearsTheSlotsOfTheFindOrCreateBases) {
    PersistentThing::Instance();
    KeptThing::Instance();
    world.Shutdown();
    // Asked through HasInstance(), since Instance() belongs to a base that creates what it does
    // not find.
    EXPECT_FALSE(PersistentThing::HasInstance());
    EXPECT_FALSE(KeptThing::HasInstance());
}

// What one world leaves in the bases' statics reaches no later world (the next run, the next test), even one
// that ended without quitting.
TEST(SingletonBasesLaterWorldTest, EachBaseStartsAfreshInALaterWorld) {
    // The second run is the one that counts: it meets the statics left by the first, whose world
    // went out of scope without Shutdown(). LockedThing was destroyed in run 0 and must be
    // available again in run 1.
    for (int run = 0; run < 2; ++run) {
        engine::World world;
        PersistentThing* persistent = PersistentThing::Instance();
        KeptThing* kept = KeptThing::Instance();
        LockedThing* locked = LockedThing::Instance();
        ASSERT_NE(locked, nullptr) << "run " << run;
        // Gives a removal as a duplicate the time to take effect, so that the Refs below would
        // notice it.
        world.Step();
        EXPECT_TRUE(engine::Ref<PersistentThing>(persistent)) << "run " << run << ": taken for a duplicate";
        EXPECT_TRUE(engine::Ref<KeptThing>(kept)) << "run " << run << ": taken for a duplicate";
        engine::Object::DestroyImmediate(locked->GetGameObject());  // gone for the rest of this run only
        EXPECT_EQ(LockedThing::Instance(), nullptr);
    }
}

}  // namespace
