/*
 * Checks the two decisions behind dropping an item: whether it is close enough to snap, and which
 * target it belongs to. A table covers the distance test; the remaining tests cover the search for
 * the nearest target, first in Snap with an optional filter, then in ItemDragHandler2, which
 * matches targets by a piece of their name. The handler stores its result in closestDistance, so
 * its tests also look at what a later search does to an earlier result. Loading the bakery scene
 * brings in a further rule about targets that already hold an item.
 */
#include "activity_framework/drag_drop/Snap.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "WorldTest.h"
#include "activity_framework/drag_drop/ItemDragHandler2.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "activity_framework/placeholders/PlaceHolder.h"

namespace {

using com::Merrowin::Core::Example::ItemDragHandler2;
using com::Merrowin::Utils::Snap;
using engine::Vector3;

// Ordered comparisons with NaN are false, so a test of the form "difference < distance" refuses
// it, while the negated form "not >= distance" would let it snap.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(SnapTest, BothDifferencesMustBeStrictlyBelowTheDistance) {
    struct Case {
        const char* what;
        Vector3 current;
        Vector3 target;
        float distance;
        bool snaps;
    };
    // The rows bracket both limits: 29.9 snaps and 30 does not with the default distance, 1.99
    // snaps and 2.0 does not with kBaseSnapDistance. The axes are judged separately: 29.9 off in x
    // and in y passes although the straight line is about 42.3 long.
    const Case cases[] = {
        {"29.9 off in x and y", {29.9f, -29.9f, 0}, {0, 0, 0}, Snap::kDefaultDistance, true},
        {"30 off in x", {30, 0, 0}, {0, 0, 0}, Snap::kDefaultDistance, false},
        {"30 off in y", {0, -30, 0}, {0, 0, 0}, Snap::kDefaultDistance, false},
        {"z is ignored", {1, 1, 500}, {0, 0, -500}, Snap::kDefaultDistance, true},
        {"1.99 world units", {11.99f, 1.99f, 0}, {10, 0, 0}, ItemDragHandler2::kBaseSnapDistance, true},
        {"2.0 world units", {12, 0, 0}, {10, 0, 0}, ItemDragHandler2::kBaseSnapDistance, false},
        {"NaN in the current x", {kNaN, 0, 0}, {0, 0, 0}, Snap::kDefaultDistance, false},
        {"NaN in the target y", {0, 0, 0}, {0, kNaN, 0}, Snap::kDefaultDistance, false},
        {"NaN distance", {0, 0, 0}, {0, 0, 0}, kNaN, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Snap::CanSnap(c.current, c.target, c.distance), c.snaps) << c.what;
    }
    // Leaving the distance out must give the same limit as passing kDefaultDistance in the table.
    EXPECT_TRUE(Snap::CanSnap({29.9f, 29.9f, 0}, {0, 0, 0}));
    EXPECT_FALSE(Snap::CanSnap({30, 0, 0}, {0, 0, 0}));
}

class NearestTargetTest : public testsupport::WorldTest {
protected:
    // Returning a Ref lets a test keep a handle to a target that it then destroys.
    engine::Ref<engine::GameObject> Target(const std::string& name, Vector3 at) {
        engine::GameObject* target = engine::GameObject::Create(name);
        target->GetTransform()->SetPosition(at);
        return target;
    }
};

TEST_F(NearestTargetTest, TheSharedSearchSkipsDestroyedTargetsAndKeepsTheFirstOfEquals) {
    auto gone = Target("Gone", {0, 0, 0});
    auto left = Target("Left", {-3, 0, 0});
    auto right = Target("Right", {3, 0, 0});
    auto far = Target("Far", {0, 40, 0});
    // Gone lies exactly on the finger, so it would win the first search if destroyed targets still
    // counted.
    engine::Object::DestroyImmediate(gone.Get());
    const Vector3 finger{0, 0, 0};
    EXPECT_EQ(Snap::Nearest({gone, far, left, right}, finger), left.Get()) << "a destroyed target counts as absent";
    // Left and Right are both 3 away, so swapping their order swaps the answer: a later target has
    // to be strictly nearer to replace the one found before it.
    EXPECT_EQ(Snap::Nearest({right, left}, finger), right.Get());
    EXPECT_EQ(Snap::Nearest({gone}, finger), nullptr);
    EXPECT_EQ(Snap::Nearest({}, finger), nullptr);
    // The filter has to act before distances are compared. Left is 3 away and Far 40, so picking
    // the nearest first and filtering afterwards would find nothing.
    EXPECT_EQ(Snap::Nearest({left, far}, finger, [](const engine::GameObject& t) { return t.Name() == "Far"; }),
              far.Get())
        << "only what the caller accepts";
}

TEST_F(NearestTargetTest, PicksTheNearestWhoseNameContainsTheCategory) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, Vector3>> targets;
        const char* option;
        const char* expected;  // nullptr: none matches
    };
    const Vector3 finger{0, 0, 0};
    // Distance ranks just the targets whose name matches: Toy at 0.1 loses to Fruit at 9. Nothing
    // is too far, as the match at (900, 900), about 1273 away, is still returned, so a limit has
    // to be applied separately.
    const Case cases[] = {
        {"nearer match wins", {{"Fruit A", {5, 0, 0}}, {"Fruit B", {1, 0, 0}}}, "Fruit", "Fruit B"},
        {"a nearer target of another category is passed over",
         {{"Toy", {0.1f, 0, 0}}, {"Fruit", {9, 0, 0}}},
         "Fruit",
         "Fruit"},
        {"part of a longer name matches", {{"Big Fruit Bowl", {3, 0, 0}}}, "Fruit", "Big Fruit Bowl"},
        {"case must match", {{"fruit", {1, 0, 0}}}, "Fruit", nullptr},
        {"first of equally near targets", {{"Fruit 1", {0, 2, 0}}, {"Fruit 2", {2, 0, 0}}}, "Fruit", "Fruit 1"},
        {"no distance limit", {{"Fruit", {900, 900, 0}}}, "Fruit", "Fruit"},
        {"no targets", {}, "Fruit", nullptr},
    };
    for (const Case& c : cases) {
        std::vector<engine::Ref<engine::GameObject>> targets;
        for (const auto& [name, at] : c.targets) targets.push_back(Target(name, at));
        const engine::GameObject* nearest = ItemDragHandler2::NearestMatching(targets, finger, c.option, false);
        if (c.expected) {
            // Stops the test here on null, since the next line reads the name through the pointer.
            ASSERT_NE(nearest, nullptr) << c.what;
            EXPECT_EQ(nearest->Name(), c.expected) << c.what;
        } else {
            EXPECT_EQ(nearest, nullptr) << c.what;
        }
        for (const auto& target : targets) engine::Object::DestroyImmediate(target.Get());
    }
}

TEST_F(NearestTargetTest, ASearchThatMatchesNothingKeepsTheEarlierTarget) {
    auto* handler = engine::GameObject::Create("Item")->AddComponent<ItemDragHandler2>();
    handler->SetPlaceHolders({Target("Fruit Bowl", {1, 1, 0})});
    // Raised by hand so that the check after the search can show SetClosestDistanceTarget lowering
    // it.
    handler->isBeingHeld = true;
    handler->SetClosestDistanceTarget("Fruit");
    ASSERT_TRUE(handler->closestDistance);
    EXPECT_FALSE(handler->isBeingHeld);
    // A search without a match leaves closestDistance as it was, so a set closestDistance does not
    // prove that the latest category was found.
    handler->SetClosestDistanceTarget("Toy");
    ASSERT_TRUE(handler->closestDistance);
    EXPECT_EQ(handler->closestDistance->Name(), "Fruit Bowl");
}

TEST_F(NearestTargetTest, TheBakerySkipsPlacedTargetsAndFallsBackToTheFirstMatch) {
    engine::SceneRegistry::Register("BakeryMain", [] { engine::GameObject::Create("Kitchen"); });
    world.Service<engine::SceneManager>().LoadScene("BakeryMain");
    Step();
    auto* handler = engine::GameObject::Create("Item")->AddComponent<ItemDragHandler2>();
    auto near = Target("Cake Topping near", {1, 0, 0});
    auto far = Target("Cake Topping far", {50, 0, 0});
    for (const auto& target : {near, far}) target->AddComponent<com::Merrowin::FlowerArrangement::PlaceHolder>();
    handler->SetPlaceHolders({near, far});
    // Near is 1 away and Far 50, so Far can win only because Near already holds an item.
    near->GetComponent<com::Merrowin::FlowerArrangement::PlaceHolder>()->itemPlaced = true;
    handler->SetClosestDistanceTarget("Topping");
    EXPECT_EQ(handler->closestDistance.Get(), far.Get());

    // A new handler has no earlier target. With the first handler, a result could simply be the
    // one kept from the search before, and the fallback would go unproved.
    auto* fresh = engine::GameObject::Create("Item2")->AddComponent<ItemDragHandler2>();
    fresh->SetPlaceHolders({near, far});
    far->GetComponent<com::Merrowin::FlowerArrangement::PlaceHolder>()->itemPlaced = true;
    fresh->SetClosestDistanceTarget("Topping");
    EXPECT_EQ(fresh->closestDistance.Get(), near.Get());
}

}  // namespace
