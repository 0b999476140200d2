/*
 * Exercises the ComponentExtensions helpers on a small object tree that the fixture builds anew
 * for each of its tests. The tree has inactive objects at two depths, so list, search and layer
 * helpers can be checked for order and for reaching objects that are switched off. Further tests
 * build their own canvases, cameras, sprites or colliders and compare with numbers worked out by
 * hand. Plain tests without the fixture cover the geometry and text helpers, which need no scene.
 */
#include "foundation/extensions/ComponentExtensions.h"

#include <gtest/gtest.h>

#include "engine/core/LayerMask.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "TempDir.h"
#include "WorldTest.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageCodec.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "foundation/utilities/Utilities.h"
#include "foundation/constants/GameSettings.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using C = ComponentExtensions;

// An empty component that gives the searches a type no other object carries.
struct Marker : engine::Component {};

std::vector<std::string> NamesOf(const std::vector<GameObject*>& objects) {
    std::vector<std::string> names;
    for (const GameObject* object : objects) names.push_back(object->Name());
    return names;
}

// Compares each axis on its own within 0.0001, as world positions pass through float transforms.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// root
//   a
//     a1
//     a2 (inactive)
//   b (inactive)
//     b1
//   c
class ComponentExtensionsTest : public testsupport::WorldTest {
protected:
    GameObject* Child(const char* name, GameObject* parent) { return GameObject::Create(name, parent->GetTransform()); }

    // Members are initialised in the order they are declared, so each parent exists before its
    // children. This order also sets the child order a, b, c that the list tests expect.
    GameObject* root = GameObject::Create("root");
    GameObject* a = Child("a", root);
    GameObject* a1 = Child("a1", a);
    GameObject* a2 = Child("a2", a);
    GameObject* b = Child("b", root);
    GameObject* b1 = Child("b1", b);
    GameObject* c = Child("c", root);

    void SetUp() override {
        // b1 stays switched on itself although its parent is off, so the tests can tell an
        // object's own flag from that of its parents.
        a2->SetActive(false);
        b->SetActive(false);
    }
};

TEST_F(ComponentExtensionsTest, ActivateTakesObjectsAndComponentsAndRefusesTheRest) {
    EXPECT_TRUE(C::Deactivate(c));
    EXPECT_FALSE(c->ActiveSelf());
    auto* marker = c->AddComponent<Marker>();
    // A component stands for the object it sits on, so activating the marker switches c back on.
    EXPECT_TRUE(C::Activate(marker));
    EXPECT_TRUE(c->ActiveSelf());
    testsupport::LogCapture log;
    EXPECT_FALSE(C::Activate(nullptr));
    EXPECT_TRUE(log.Contains("has to be a scene object or a component"));
}

TEST_F(ComponentExtensionsTest, ChildListsFollowTheChildOrder) {
    EXPECT_EQ(NamesOf(C::GetFirstLevelChildren(root)), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(NamesOf(C::GetAllChildren(root)), (std::vector<std::string>{"a", "a1", "a2", "b", "b1", "c"}));
    // The result is the children of the second child: b is second under root, and b1 is its child.
    // The children of a are not in it. An object without a second child gives an empty list and a
    // log line.
    EXPECT_EQ(NamesOf(C::GetSecondLevelChildren(root)), (std::vector<std::string>{"b1"}));
    EXPECT_TRUE(C::GetAllChildren(nullptr).empty());

    const auto active = C::GetActiveChilds(a->GetTransform());
    // Only direct children are looked at, so a2, which is inactive one level further down, is not
    // in the list.
    const auto inactive = C::GetDeactiveChilds(root->GetTransform());
    ASSERT_EQ(active.size(), 1u);
    EXPECT_EQ(active[0], a1->GetTransform());
    ASSERT_EQ(inactive.size(), 1u);
    EXPECT_EQ(inactive[0], b->GetTransform());

    testsupport::LogCapture log;
    EXPECT_TRUE(C::GetSecondLevelChildren(a1).empty());
    EXPECT_TRUE(log.Contains("no second child"));
}

TEST_F(ComponentExtensionsTest, FindsSearchDescendantsOnlyInPreOrder) {
    root->AddComponent<Marker>();
    EXPECT_EQ(C::FindComponentInAllChildren<Marker>(root), nullptr);  // the object itself is not searched
    auto* inB1 = b1->AddComponent<Marker>();
    auto* inC = c->AddComponent<Marker>();
    // b1 comes before c in pre-order, and it is found although its parent is inactive.
    EXPECT_EQ(C::FindComponentInAllChildren<Marker>(root), inB1);
    EXPECT_EQ(C::FindComponentInAllChildren<Marker>(c), nullptr);
    (void)inC;

    Child("a1", c);  // a second object of that name, later in the order
    // The result follows the order of the names, not that of the tree. An unknown name is left
    // out, a repeated one is found again, and for "a1" the object under a wins over the later one
    // under c.
    const std::vector<std::string> names{"c", "missing", "a1", "c"};
    const auto found = C::FindGameObjectsInChildren(root, names);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0], c);
    EXPECT_EQ(found[1], a1);
    EXPECT_EQ(found[2], c);
}

TEST_F(ComponentExtensionsTest, SetActiveWithChildrenAndLayersReachEveryDescendant) {
    // Switches on a2 and b as well, which the fixture had turned off.
    C::SetActiveWithChildren(root, true);
    for (GameObject* object : C::GetAllChildren(root)) EXPECT_TRUE(object->ActiveSelf()) << object->Name();
    C::ChangeLayersRecursively(root, 5);
    EXPECT_EQ(root->Layer(), 5);
    for (GameObject* object : C::GetAllChildren(root)) EXPECT_EQ(object->Layer(), 5) << object->Name();
    engine::LayerMask::Define(9, "Decor");
    C::ChangeLayersRecursively(root, "Decor");
    for (GameObject* object : C::GetAllChildren(root)) EXPECT_EQ(object->Layer(), 9) << object->Name();
    // The layer stays 9 from the call before, so an unknown name must not fall back to some
    // default layer.
    C::ChangeLayersRecursively(root, "NoSuchLayer");  // changes nothing
    EXPECT_EQ(root->Layer(), 9);
}

TEST_F(ComponentExtensionsTest, DestroyChildrenTakesEffectAtTheEndOfTheFrame) {
    // These references turn false once their object is destroyed, so they can be tested after the
    // frame, when the plain pointers a and a1 may no longer be used.
    engine::Ref<GameObject> first(a), nested(a1);
    C::DestroyChildren(root);
    EXPECT_TRUE(first);
    Step();
    EXPECT_FALSE(first);
    EXPECT_FALSE(nested);
    EXPECT_EQ(root->GetTransform()->ChildCount(), 0);
}

// The prefab is moved, scaled, turned and switched off, so every reset leaves a visible trace on
// the copy. The parent stands at x 10, which keeps a local position of zero apart from a world
// position of zero.
TEST_F(ComponentExtensionsTest, AddChildResetsPlacementAndTakesTheParentLayer) {
    GameObject* prefab = GameObject::Create("prefab");
    prefab->GetTransform()->SetPosition({3, 4, 0});
    prefab->GetTransform()->SetLocalScale({2, 2, 2});
    prefab->GetTransform()->SetLocalEulerAngles({0, 0, 45});
    prefab->SetActive(false);
    c->SetLayer(7);
    c->GetTransform()->SetPosition({10, 0, 0});

    GameObject* copy = C::AddChild(c, prefab, true);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetTransform()->Parent(), c->GetTransform());
    EXPECT_EQ(copy->GetTransform()->LocalPosition(), Vector3::Zero());
    EXPECT_EQ(copy->GetTransform()->LocalScale(), Vector3::One());
    EXPECT_EQ(copy->GetTransform()->LocalEulerAngles(), Vector3::Zero());
    EXPECT_EQ(copy->Layer(), 7);
    EXPECT_TRUE(copy->ActiveSelf());

    GameObject* loose = C::AddChild(nullptr, prefab);
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->GetTransform()->Parent(), nullptr);
    EXPECT_FALSE(loose->ActiveSelf());  // untouched without a parent
}

TEST_F(ComponentExtensionsTest, AddSiblingGoesDirectlyAfterTheSibling) {
    GameObject* prefab = GameObject::Create("prefab");
    a->SetLayer(3);
    GameObject* copy = C::AddSibling(a, prefab);
    ASSERT_NE(copy, nullptr);
    // The copy takes index 1 and pushes b and c back, and its name gets the "(Clone)" ending.
    EXPECT_EQ(NamesOf(C::GetFirstLevelChildren(root)), (std::vector<std::string>{"a", "prefab(Clone)", "b", "c"}));
    EXPECT_EQ(copy->Layer(), 3);

    testsupport::LogCapture log;
    // The root has no parent to hold a sibling, so no copy is handed back and the reason is
    // logged.
    EXPECT_EQ(C::AddSibling(root, prefab), nullptr);
    EXPECT_TRUE(log.Contains("has no parent"));
}

TEST_F(ComponentExtensionsTest, AddChildrenNamesCopiesByIndex) {
    GameObject* prefab = GameObject::Create("prefab");
    prefab->GetTransform()->SetLocalScale({2, 2, 2});
    const auto copies = C::AddChildren(c, prefab, false, false, "Item", 3);
    EXPECT_EQ(NamesOf(copies), (std::vector<std::string>{"Item_0", "Item_1", "Item_2"}));
    for (GameObject* copy : copies) {
        EXPECT_FALSE(copy->ActiveSelf());
        EXPECT_EQ(copy->GetTransform()->Parent(), c->GetTransform());
        EXPECT_EQ(copy->GetTransform()->LocalScale(), (Vector3{2, 2, 2}));  // placement not reset
    }
    // A count of 0 gives an empty list.
    EXPECT_TRUE(C::AddChildren(c, prefab, false, true, "Item", 0).empty());
}

TEST_F(ComponentExtensionsTest, RemoveAndDestroyObjectOnlyDestroysWhatWasListed) {
    std::vector<GameObject*> list{a, c};
    engine::Ref<GameObject> aRef(a), bRef(b);
    // The list is changed in place: a leaves it at once, while the object itself goes with the
    // next frame. b was not in the list, so it must stay alive.
    EXPECT_TRUE(C::RemoveAndDestroyObject(list, a));
    EXPECT_FALSE(C::RemoveAndDestroyObject(list, b));
    Step();
    EXPECT_EQ(list, std::vector<GameObject*>{c});
    EXPECT_FALSE(aRef);
    EXPECT_TRUE(bRef);
}

// Mixes world and local setters under a parent at x 1. The local position (1, 2, 3) is (2, 2, 3)
// in the world. Setting world x to 5 makes local x 4, which the local setter for y must then keep.
// Adding 2 to z takes it from 3 to 5.
TEST_F(ComponentExtensionsTest, CoordinateSettersKeepTheOtherAxes) {
    root->GetTransform()->SetPosition({1, 0, 0});
    auto* t = c->GetTransform();
    t->SetLocalPosition({1, 2, 3});
    C::ChangeX(t, 5);
    ExpectNear(t->Position(), {5, 2, 3});
    C::LocalChangeY(t, -1);
    ExpectNear(t->LocalPosition(), {4, -1, 3});
    C::AddToZ(t, 2);
    ExpectNear(t->Position(), {5, -1, 5});
    EXPECT_FLOAT_EQ(C::GetXPos(t), 5);
    EXPECT_FLOAT_EQ(C::GetXLocalPos(t), 4);
    C::LocalChangeX(nullptr, 1);  // an absent transform is left alone
}

// None of these objects has a renderer, so the box is spanned by the positions (0, 0), (1, 0) and
// (-1, 2).
TEST_F(ComponentExtensionsTest, TotalBoundsIncludeEveryPosition) {
    GameObject* centre = GameObject::Create("centre");
    GameObject::Create("right", centre->GetTransform())->GetTransform()->SetLocalPosition({1, 0, 0});
    GameObject::Create("up", centre->GetTransform())->GetTransform()->SetLocalPosition({-1, 2, 0});
    const auto bounds = C::GetTotalBounds(centre->GetTransform());
    ExpectNear(bounds.Min(), {-1, 0, 0});
    ExpectNear(bounds.Max(), {1, 2, 0});
}

// The 200 by 100 texture measures 2 by 1 units, so at x 4 the sprite covers x 3 to 5 and y -0.5 to
// 0.5. The total box still begins at x 0, because the other objects of the tree count with their
// positions at the origin.
TEST_F(ComponentExtensionsTest, RendererBoundsGiveWidthHeightAndTotalBounds) {
    auto texture = engine::Texture::Create(200, 100, "tex");
    auto* renderer = c->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(engine::Sprite::Create(texture));
    c->GetTransform()->SetPosition({4, 0, 0});
    EXPECT_FLOAT_EQ(C::GetWorldWidth(c->GetTransform()), 2.0f);
    EXPECT_FLOAT_EQ(C::GetWorldHeight(c->GetTransform()), 1.0f);
    EXPECT_FLOAT_EQ(C::GetWorldWidth(a->GetTransform()), 0.0f);
    const auto bounds = C::GetTotalBounds(root->GetTransform());
    ExpectNear(bounds.Min(), {0, -0.5f, 0});
    ExpectNear(bounds.Max(), {5, 0.5f, 0});
}

// The orthographic size is half the height, so y runs from -5 to 5. The target is twice as wide as
// high, which gives a half width of 10, and around the camera's x of 1 the edges are -9 and 11.
TEST_F(ComponentExtensionsTest, CameraEdgesComeFromTheViewportCorners) {
    auto* camera = GameObject::Create("camera")->AddComponent<engine::Camera>();
    camera->SetTargetSize(400, 200);
    camera->SetOrthographicSize(5);
    camera->GetTransform()->SetPosition({1, 0, -10});
    EXPECT_NEAR(C::GetWorldLeftEdge(camera), -9, 1e-4);
    EXPECT_NEAR(C::GetWorldRightEdge(camera), 11, 1e-4);
    EXPECT_NEAR(C::GetWorldWidth(camera), 11, 1e-4);
    EXPECT_NEAR(C::GetWorldBottomEdge(camera), -5, 1e-4);
    EXPECT_NEAR(C::GetWorldTopEdge(camera), 5, 1e-4);
}

// The scale goes from 1 to 2, so the distance from the centre doubles. In x the offset of 2
// becomes 4, in y it is 0 and stays 0. The z position ends at 0, whatever the object and the
// centre had.
TEST_F(ComponentExtensionsTest, ScaleAroundMovesAwayFromTheCentreAndFlattensZ) {
    auto* t = c->GetTransform();
    t->SetPosition({2, 1, 5});
    t->SetLocalScale({1, 1, 0});
    C::ScaleAround(t, 1, {0, 1, 9});
    ExpectNear(t->LocalScale(), {2, 2, 0});
    ExpectNear(t->Position(), {4, 1, 0});
}

TEST(ComponentExtensionsGeometryTest, PointBetweenTwoVectors) {
    ExpectNear(C::PointBetweenTwoVectors({0, 0, 0}, {10, 0, 0}, 3), {3, 0, 0});
    // Equal points have no direction between them, and the start point comes back. The nearly
    // equal pair below must do the same and not run 3 units along a tiny difference.
    ExpectNear(C::PointBetweenTwoVectors({1, 1, 0}, {1, 1, 0}, 3), {1, 1, 0});
    ExpectNear(C::PointBetweenTwoVectors({1, 1, 0}, {1, 1.000001f, 0}, 3), {1, 1, 0});
}

TEST(ComponentExtensionsGeometryTest, ReflectionsAcrossTheOrigin) {
    struct Case {
        float point;
        float expected;
    };
    // Positive side mirrors to the negative; negative mirrors back unless it is within 0.5 of the origin.
    const Case cases[] = {{3, -3}, {0.2f, -0.2f}, {-3, 3}, {-0.4f, -0.4f}, {0, 0}};
    for (const auto& c : cases) {
        EXPECT_NEAR(C::ReflectAlongXAxis({c.point, 7, 8}, {0, 0, 0}).x, c.expected, 1e-5) << c.point;
        EXPECT_NEAR(C::ReflectAlongYAxis({7, c.point, 8}, {0, 0, 0}).y, c.expected, 1e-5) << c.point;
        EXPECT_NEAR(C::ReflectAlongZAxis({7, 8, c.point}, {0, 0, 0}).z, c.expected, 1e-5) << c.point;
    }
    // Mirrors across a centre other than zero: 5 lies 3 beyond 2, so it lands at 2 - 3 = -1, and
    // the other axes keep their values.
    ExpectNear(C::ReflectAlongXAxis({5, 7, 8}, {2, 0, 0}), {-1, 7, 8});
}

// The same seed is set twice, so the helper has to draw x, y and z in this order and with one draw
// call each. For y the range is 2 - 0.25 to 2 + 0.5, which are the limits checked at the end.
TEST(ComponentExtensionsGeometryTest, RandomVectorDrawsEachAxisAroundItsValue) {
    engine::Random::InitState(99);
    const Vector3 drawn = C::getRandomVector3Around({1, 2, 3}, 0.5f, 0.25f);
    engine::Random::InitState(99);
    const float x = Utilities::GetRandomNumberAround(1, 0.5f, 0.25f);
    const float y = Utilities::GetRandomNumberAround(2, 0.5f, 0.25f);
    const float z = Utilities::GetRandomNumberAround(3, 0.5f, 0.25f);
    EXPECT_EQ(drawn, (Vector3{x, y, z}));
    EXPECT_GE(drawn.y, 1.75f);
    EXPECT_LE(drawn.y, 2.5f);
}

TEST_F(ComponentExtensionsTest, AnchorPresetsFollowTheirTable) {
    struct Case {
        AnchorPresets preset;
        Vector2 min, max;
    };
    const Case cases[] = {
        {AnchorPresets::TopLeft, {0, 1}, {0, 1}},          {AnchorPresets::BottonCenter, {0.5f, 0}, {0.5f, 0}},
        {AnchorPresets::VertStretchRight, {1, 0}, {1, 1}}, {AnchorPresets::HorStretchMiddle, {0, 0.5f}, {1, 0.5f}},
        {AnchorPresets::StretchAll, {0, 0}, {1, 1}},       {AnchorPresets::MiddleRight, {1, 0.5f}, {1, 0.5f}},
    };
    GameObject* canvas = engine::RectTransform::CreateObject("canvas");
    for (const auto& c : cases) {
        auto* rect = engine::RectTransform::Of(engine::RectTransform::CreateObject("r", canvas->GetTransform()));
        C::SetAnchor(rect, c.preset, 7, -3);
        EXPECT_EQ(rect->AnchorMin(), c.min) << static_cast<int>(c.preset);
        EXPECT_EQ(rect->AnchorMax(), c.max) << static_cast<int>(c.preset);
        EXPECT_EQ(rect->AnchoredPosition(), (Vector2{7, -3})) << static_cast<int>(c.preset);
    }
    auto* rect = engine::RectTransform::Of(engine::RectTransform::CreateObject("r", canvas->GetTransform()));
    // BottomStretch leaves the anchors at the centre, where a new rectangle has them, but the
    // position is still applied.
    C::SetAnchor(rect, AnchorPresets::BottomStretch, 4, 5);
    EXPECT_EQ(rect->AnchorMin(), (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(rect->AnchoredPosition(), (Vector2{4, 5}));
}

TEST_F(ComponentExtensionsTest, PivotPresets) {
    auto* rect = engine::RectTransform::Of(engine::RectTransform::CreateObject("r"));
    C::SetPivot(rect, PivotPresets::TopRight);
    EXPECT_EQ(rect->Pivot(), (Vector2{1, 1}));
    C::SetPivot(rect, PivotPresets::BottomCenter);
    EXPECT_EQ(rect->Pivot(), (Vector2{0.5f, 0}));
    // A value outside the enumeration leaves the pivot as the last call set it.
    C::SetPivot(rect, static_cast<PivotPresets>(42));
    EXPECT_EQ(rect->Pivot(), (Vector2{0.5f, 0}));
}

// The child's half size is 10 by 5, so its centre may move within x -90 to 90 and y -45 to 45. A
// start at x -105 is brought to -90 and one at y 48 to 45. Both rectangles hang on the same
// canvas, so their local positions can be compared directly.
TEST_F(ComponentExtensionsTest, PutChildInsideParentPushesBackAcrossEachEdge) {
    GameObject* canvas = engine::RectTransform::CreateObject("canvas");
    auto* parent = engine::RectTransform::Of(engine::RectTransform::CreateObject("parent", canvas->GetTransform()));
    auto* child = engine::RectTransform::Of(engine::RectTransform::CreateObject("child", canvas->GetTransform()));
    parent->SetSizeDelta({200, 100});  // box x -100..100, y -50..50
    child->SetSizeDelta({20, 10});
    struct Case {
        Vector3 start, expected;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},           // inside: untouched
        {{-105, 0, 0}, {-90, 0, 0}},      // past the left edge
        {{95, 0, 0}, {90, 0, 0}},         // past the right edge
        {{0, 48, 0}, {0, 45, 0}},         // past the top
        {{-100, -52, 0}, {-90, -45, 0}},  // a corner
    };
    for (const auto& c : cases) {
        child->SetLocalPosition(c.start);
        C::PutChildInsideParent(child, parent);
        ExpectNear(child->LocalPosition(), c.expected);
    }
}

// The sprite spans the whole texture with its pivot in the middle. No texture gives no sprite.
TEST_F(ComponentExtensionsTest, SpriteOfATextureCoversItAndCarriesItsName) {
    auto texture = engine::Texture::Create(64, 32, "poster");
    const auto sprite = C::GetSprite(texture);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Name(), "poster");
    EXPECT_EQ(sprite->TextureRect().width, 64);
    EXPECT_EQ(sprite->TextureRect().height, 32);
    EXPECT_EQ(sprite->Pivot(), (Vector2{0.5f, 0.5f}));
    testsupport::LogCapture log;
    EXPECT_FALSE(C::GetSprite(nullptr));
}

// The first letter is raised and each further capital gets a space before it, unless one is there
// already. That is why "Hello World" comes back unchanged and "XMLFile" is split at every capital.
TEST(ComponentExtensionsTextTest, SpacesFromCamel) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"", ""},   {"myValueX", "My Value X"},           {"ABD", "A B D"},         {"Hello World", "Hello World"},
        {"x", "X"}, {"already Spaced", "Already Spaced"}, {"XMLFile", "X M L File"}};
    for (const auto& c : cases) EXPECT_EQ(C::SpacesFromCamel(c.text), c.expected) << c.text;
}

// Letters, digits and the underscore stay, while spaces, tabs, line ends and other symbols go. The
// two bytes of a UTF-8 letter must both survive, or the text would no longer be valid.
TEST(ComponentExtensionsTextTest, RemoveSpaceAndSymbol) {
    EXPECT_EQ(C::RemoveSpaceAndSymbol("Rhymes & Songs_2!"), "RhymesSongs_2");
    EXPECT_EQ(C::RemoveSpaceAndSymbol(""), "");
    EXPECT_EQ(C::RemoveSpaceAndSymbol("tab\there\n"), "tabhere");
    // The expected text is split in two because a hex escape takes in every hex digit that
    // follows, and the 1 would become part of it.
    EXPECT_EQ(C::RemoveSpaceAndSymbol("caf\xC3\xA9 1"),
              "caf\xC3\xA9"
              "1");
}

}  // namespace

namespace {

// Shows the text form for each kind of value: a bool is written "True", an object gives its name,
// and an empty optional or a null string gives an empty text.
TEST_F(ComponentExtensionsTest, SetTextWritesTheTextFormAndSkipsAbsentTargets) {
    auto* text = engine::RectTransform::CreateObject("label")->AddComponent<engine::Text>();
    C::SetText(text, 42);
    EXPECT_EQ(text->GetText(), "42");
    C::SetText(text, true);
    EXPECT_EQ(text->GetText(), "True");
    C::SetText(text, std::string("hello"));
    EXPECT_EQ(text->GetText(), "hello");
    C::SetText(text, std::optional<int>());
    EXPECT_EQ(text->GetText(), "");
    C::SetText(text, a);  // a scene object shows its name
    EXPECT_EQ(text->GetText(), "a");
    C::SetText(text, "plain");
    EXPECT_EQ(text->GetText(), "plain");
    C::SetText(text, static_cast<const char*>(nullptr));
    EXPECT_EQ(text->GetText(), "");
    // Puts something in the label first, so that the clearing by a null value can be seen.
    C::SetText(text, 1);
    C::SetText(text, nullptr);
    EXPECT_EQ(text->GetText(), "");
    C::SetText(static_cast<engine::Text*>(nullptr), 5);
}

// The helper takes the image itself or the object that carries it. A null sprite clears the image,
// while a missing image or an object without one is passed over.
TEST_F(ComponentExtensionsTest, SetImageOnAnImageOrAnObjectWithOne) {
    const auto sprite = engine::Sprite::Create(engine::Texture::Create(4, 4, "dot"));
    GameObject* withImage = engine::RectTransform::CreateObject("img");
    auto* image = withImage->AddComponent<engine::Image>();
    C::SetImage(withImage, sprite);
    EXPECT_EQ(image->GetSprite(), sprite);
    C::SetImage(image, nullptr);
    EXPECT_EQ(image->GetSprite(), nullptr);
    C::SetImage(c, sprite);  // no image on it: nothing
    C::SetImage(static_cast<engine::Image*>(nullptr), sprite);
}

TEST_F(ComponentExtensionsTest, SetImageByResourcePathKeepsTheSpriteWhenNoneLoads) {
    testsupport::TempDir resources;
    setenv("MERROWIN_RESOURCES", resources.Path().c_str(), 1);
    std::filesystem::create_directories(resources.Path() / "Icons");
    // The picture is written as a PNG but asked for below without its extension, as resource paths
    // are given here.
    ASSERT_TRUE(engine::ImageCodec::SavePng(*engine::Texture::Create(3, 3), resources.Path() / "Icons" / "Sun.png"));
    auto* image = engine::RectTransform::CreateObject("img")->AddComponent<engine::Image>();

    C::SetImage(image, "Icons/Sun");
    ASSERT_TRUE(image->GetSprite());
    EXPECT_EQ(image->GetSprite()->Name(), "Sun");
    // The sprite shown now has to stay on the image through both failed loads, each of which logs
    // the path it was given.
    const auto shown = image->GetSprite();
    for (const char* missing : {"Icons/Moon", "../Icons/Sun"}) {
        testsupport::LogCapture log;
        C::SetImage(image, missing);
        EXPECT_EQ(image->GetSprite(), shown) << missing;
        EXPECT_TRUE(log.Contains(std::string("Image Not Found at ") + missing)) << missing;
    }
    C::SetImage(static_cast<engine::Image*>(nullptr), "Icons/Sun");
    unsetenv("MERROWIN_RESOURCES");
}

TEST_F(ComponentExtensionsTest, CustomLogWritesOnlyInDebugMode) {
    testsupport::LogCapture log;
    // The switch belongs to the shared settings instance, so the test sets it on that same
    // instance for each of the two messages.
    GameSettings::GetInstance().debugMode = false;
    C::CustomLog("quiet");
    GameSettings::GetInstance().debugMode = true;
    C::CustomLog("loud");
    EXPECT_FALSE(log.Contains("quiet"));
    EXPECT_TRUE(log.Contains("loud"));
}

TEST_F(ComponentExtensionsTest, ActiveToggleIsTheFirstOneOn) {
    GameObject* canvas = engine::RectTransform::CreateObject("canvas");
    auto* group = canvas->AddComponent<engine::ToggleGroup>();
    // Lets the group have no toggle on, which is the state the first check needs.
    group->SetAllowSwitchOff(true);
    std::vector<engine::Toggle*> toggles;
    for (const char* name : {"t0", "t1", "t2"}) {
        auto* toggle =
            engine::RectTransform::CreateObject(name, canvas->GetTransform())->AddComponent<engine::Toggle>();
        toggle->SetGroup(group);
        toggles.push_back(toggle);
    }
    EXPECT_EQ(C::GetActiveToggle(group), nullptr);
    toggles[2]->SetIsOn(true);
    EXPECT_EQ(C::GetActiveToggle(group), toggles[2]);
    EXPECT_EQ(C::GetActiveToggle(nullptr), nullptr);
}

TEST_F(ComponentExtensionsTest, EdgesComeFromTheColliderBounds) {
    auto* box = c->AddComponent<engine::BoxCollider2D>();
    // A width of 4 around x 10 puts the edges at 8 and 12. The tolerance of 0.02 leaves room for
    // the padding.
    box->SetSize({4, 2});
    c->GetTransform()->SetPosition({10, 0, 0});
    // The physics engine pads polygons by a skin of 0.01.
    EXPECT_NEAR(C::GetLeftEdge(c->GetTransform()), 8, 0.02);
    EXPECT_NEAR(C::GetRightEdge(c->GetTransform()), 12, 0.02);
    a->GetTransform()->SetPosition({3, 0, 0});
    EXPECT_NEAR(C::GetLeftEdge(a->GetTransform()), 3, 1e-4);  // no collider: its position
}

}  // namespace
