// The scene-object pool: parking, taking and placing copies of a template, and what happens to objects
// destroyed while idle.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "LogCapture.h"
#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "ui/pool/FabloPool.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using Kestrelwood::Common::Pool::FabloPool;

// Sits on a child of the template, so takes by component can be tried with and without a search of
// the children.
class Face : public engine::Component {};
// Marks the second template, so a copy of it would give itself away.
class Badge : public engine::Component {};

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class FabloPoolTest : public testsupport::WorldTest {
protected:
    // The idle parent and the board differ in position and scale, so mixing up local and world
    // values shows in the checks.
    void SetUp() override {
        tile = Template("Tile");
        idle = GameObject::Create("Idle")->GetTransform();
        idle->SetPosition({100, 0, 0});
        idle->SetLocalScale({2, 2, 1});
        board = GameObject::Create("Board")->GetTransform();
        board->SetPosition({-7, 2, 0});
        board->SetLocalScale({3, 3, 1});
    }
    // A template with a Face on a child, placed away from the origin.
    static GameObject* Template(const std::string& name) {
        auto* object = GameObject::Create(name);
        // Away from the origin, so a copy that merely kept the template's position would fail the
        // zero check in TakeOnBoard.
        object->GetTransform()->SetPosition({5, 5, 0});
        GameObject::Create("Face", object->GetTransform())->AddComponent<Face>();
        return object;
    }
    // Takes an object and checks it was placed at the taker's origin, switched on.
    GameObject* TakeOnBoard(FabloPool& pool) {
        GameObject* object = pool.Get<GameObject>(board, false);
        // Null goes back to the caller, where a failed take can be asserted, instead of being
        // dereferenced here.
        if (!object) return nullptr;
        EXPECT_EQ(object->GetTransform()->Parent(), board);
        ExpectNear(object->GetTransform()->LocalPosition(), Vector3::Zero());
        ExpectNear(object->GetTransform()->LocalScale(), Vector3::One());
        EXPECT_TRUE(object->ActiveSelf());
        return object;
    }

    GameObject* tile = nullptr;
    engine::Transform* idle = nullptr;
    engine::Transform* board = nullptr;
};

TEST_F(FabloPoolTest, AHandedBackObjectIsParkedOffAndIsTheOneTakenNext) {
    FabloPool pool(tile, 10, idle);
    GameObject* first = TakeOnBoard(pool);
    ASSERT_NE(first, nullptr);
    // The template itself is never handed out, only a copy.
    EXPECT_NE(first, tile);
    EXPECT_NE(first->GetTransform()->Find("Face"), nullptr);

    first->GetTransform()->SetLocalPosition({1, 1, 0});
    first->GetTransform()->SetLocalScale({0.5f, 0.5f, 1});
    // The board is at -7, 2 with scale 3, so local 1, 1 lies at world -4, 5. Parking must keep
    // that place under the idle parent, whose own position and scale differ.
    const Vector3 world = first->GetTransform()->Position();
    pool.Add(first);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(first->GetTransform()->Parent(), idle);
    ExpectNear(first->GetTransform()->Position(), world);

    EXPECT_EQ(TakeOnBoard(pool), first);  // reset on take: position 0, scale 1, on
    // The pool is empty again by now, so this take has to make a new copy.
    EXPECT_NE(TakeOnBoard(pool), first);
}

TEST_F(FabloPoolTest, ObjectsComeBackInReverseOrderPastTheCapacity) {
    // Three objects go into a pool of capacity 2: the capacity is no limit on how many are kept.
    FabloPool pool(tile, 2, idle);
    std::vector<GameObject*> taken;
    for (int i = 0; i < 3; ++i) taken.push_back(TakeOnBoard(pool));
    for (GameObject* object : taken) pool.Add(object);
    EXPECT_EQ(pool.IdleObjects().size(), 3u);

    EXPECT_EQ(TakeOnBoard(pool), taken[2]);
    EXPECT_EQ(TakeOnBoard(pool), taken[1]);
    EXPECT_EQ(TakeOnBoard(pool), taken[0]);
    // The three takes above emptied the pool, so the fourth object must be a new one.
    GameObject* made = TakeOnBoard(pool);
    EXPECT_TRUE(made != taken[0] && made != taken[1] && made != taken[2]);
}

TEST_F(FabloPoolTest, OnlyTheFirstTemplateIsEverCopied) {
    GameObject* other = Template("Other");
    other->AddComponent<Badge>();
    FabloPool pool(std::vector<engine::Ref<GameObject>>{tile, other}, 10, idle);
    for (int i = 0; i < 2; ++i) {
        // Nothing is handed back between the rounds, so each take makes a copy and neither may
        // come from the second template.
        GameObject* made = TakeOnBoard(pool);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetComponent<Badge>(), nullptr);
    }
}

TEST_F(FabloPoolTest, AnObjectAddedTwiceIsHandedToOneTakerOnly) {
    FabloPool pool(tile, 10, idle);
    GameObject* object = TakeOnBoard(pool);
    pool.Add(object);
    // A second entry for the same object would let two takers share it, so this call must change
    // nothing.
    pool.Add(object);
    EXPECT_EQ(pool.IdleObjects().size(), 1u);
    EXPECT_EQ(TakeOnBoard(pool), object);
    EXPECT_NE(TakeOnBoard(pool), object);
}

TEST_F(FabloPoolTest, AComponentStandsForItsObject) {
    FabloPool pool(tile, 10, idle);
    GameObject* object = TakeOnBoard(pool);
    Face* face = object->GetComponentInChildren<Face>();
    ASSERT_NE(face, nullptr);
    // Only the object that holds the component is parked, so the face leaves the copy it was a
    // child of while the copy stays with its taker.
    pool.Add(face);
    // The face's own object is what was handed back, child of the copy.
    EXPECT_EQ(face->GetTransform()->Parent(), idle);
    EXPECT_FALSE(face->GetGameObject()->ActiveSelf());
}

TEST_F(FabloPoolTest, TakingAComponentLooksOnTheObjectOrInItsChildren) {
    FabloPool pool(tile, 10, idle);
    GameObject* object = TakeOnBoard(pool);
    pool.Add(object);
    // The face is on a child: found only when children are searched, also on a reused (parked) object.
    Face* face = pool.Get<Face>(board, true);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->GetTransform()->Parent(), object->GetTransform());

    // The face stays on its child object when the copy is parked, so the take below, which looks
    // at the copy alone, cannot find it.
    pool.Add(object);
    testsupport::LogCapture log;
    EXPECT_EQ(pool.Get<Face>(board, false), nullptr);
    // Still taken out, placed and switched on.
    EXPECT_TRUE(pool.IdleObjects().empty());
    EXPECT_EQ(object->GetTransform()->Parent(), board);
    EXPECT_TRUE(object->ActiveSelf());
    ExpectNear(object->GetTransform()->LocalPosition(), Vector3::Zero());
    EXPECT_TRUE(log.Contains("FabloPool"));
}

TEST_F(FabloPoolTest, DestroyedObjectsAreNeitherAddedNorHandedOut) {
    FabloPool pool(tile, 10, idle);
    // Held by reference, because a raw pointer could not tell the pool that the object has been
    // destroyed.
    engine::Ref<GameObject> gone = TakeOnBoard(pool);
    engine::Object::DestroyImmediate(gone.Get());
    pool.Add(gone);
    EXPECT_TRUE(pool.IdleObjects().empty());

    // Idle objects that go with their parent are skipped: the next take makes a fresh copy.
    GameObject* parked = TakeOnBoard(pool);
    pool.Add(parked);
    // Destroying the idle parent takes the parked child with it, while the pool has not been told.
    // The next take must drop that dead entry, and it can still place its copy because the board
    // is untouched.
    engine::Object::DestroyImmediate(idle->GetGameObject());
    GameObject* made = TakeOnBoard(pool);
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(pool.IdleObjects().empty());
}

TEST_F(FabloPoolTest, DisposeDestroysTheIdleObjectsAtOnceAndTheNextTakeMakesAFreshOne) {
    FabloPool pool(tile, 10, idle);
    GameObject* a = TakeOnBoard(pool);
    GameObject* b = TakeOnBoard(pool);
    GameObject* kept = TakeOnBoard(pool);
    pool.Add(a);
    pool.Add(b);
    // Taken before Dispose, so that afterwards they tell which objects are still alive.
    engine::Ref<GameObject> refA(a), refB(b), refKept(kept);

    // Switched on just around Dispose, so that its application log lines reach the capture.
    engine::Log::SetAppLogEnabled(true);
    testsupport::LogCapture log;
    pool.Dispose();
    engine::Log::SetAppLogEnabled(false);
    EXPECT_FALSE(refA);  // before the end of the frame
    EXPECT_FALSE(refB);
    EXPECT_TRUE(refKept);  // taken objects are the taker's
    // One line for each idle object destroyed: a and b, but not the one still taken.
    EXPECT_EQ(std::count(log.Lines().begin(), log.Lines().end(), "[app] the dispose is calling"), 2);

    GameObject* fresh = TakeOnBoard(pool);
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, kept);
    // The pool stays usable after Dispose: it keeps what is handed back and gives it out again.
    pool.Add(fresh);
    EXPECT_EQ(TakeOnBoard(pool), fresh);
}

TEST_F(FabloPoolTest, WithoutATemplateATakeLogsAndGivesNothing) {
    FabloPool pool(tile, 10, idle);
    // Destroyed after the pool was built, so the pool holds a reference to a template that is gone
    // by the first take.
    engine::Object::DestroyImmediate(tile);
    testsupport::LogCapture log;
    EXPECT_EQ(pool.Get<GameObject>(board, false), nullptr);
    EXPECT_EQ(pool.Get<Face>(board, true), nullptr);
    EXPECT_TRUE(log.Contains("no template"));
    // A take that fails must not leave a half-made object under the taker.
    EXPECT_EQ(board->ChildCount(), 0);
}

}  // namespace
