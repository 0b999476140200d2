/*
 * Carries out the scene, UI and text helpers as static functions that keep no state between calls;
 * the only data here are constant lookup tables and a threshold. Most public functions are thin:
 * they check for null, then pass to a shared worker such as SetActiveOf, SetWorld, Reflect or
 * ResetPlacement. Operations on a whole subtree first collect it into a vector through
 * GetAllChildren and then act on that list. Changes go straight to the engine objects passed in,
 * so the effect is immediate and nothing needs to be committed afterwards.
 */
#include "foundation/extensions/ComponentExtensions.h"

#include <array>
#include <cctype>
#include <cmath>

#include "engine/core/Instantiate.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/math/Vector2.h"
#include "engine/render/Camera.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "foundation/utilities/Utilities.h"
#include "foundation/constants/GameSettings.h"
#include "foundation/resources/ResourceSprites.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

// Appends to out without clearing it and leaves out the starting transform itself. For a root with
// children A (holding A1) and B, the order is A, A1, B. The recursion goes as deep as the
// hierarchy.
void CollectDescendants(const Transform* transform, std::vector<GameObject*>& out) {
    for (Transform* child : transform->Children()) {
        out.push_back(child->GetGameObject());
        CollectDescendants(child, out);
    }
}

// Anchor minimum and maximum per preset, in the enumeration's order; BottomStretch changes no anchors.
struct AnchorRow {
    // When false, SetAnchor leaves the anchors alone and never reads min and max.
    bool setsAnchors;
    // Fractions of the parent's rectangle: x runs from 0 at the left to 1 at the right, y from 0
    // at the bottom to 1 at the top.
    Vector2 min;
    Vector2 max;
};
// The preset's integer value is the row index, so inserting or reordering presets needs the same
// change here. Equal min and max on an axis pin the element to one line; 0 and 1 stretch it.
// HorStretchTop, for example, spans x from 0 to 1 while y stays at 1.
constexpr std::array<AnchorRow, 17> kAnchorRows{{
    {true, {0.0f, 1.0f}, {0.0f, 1.0f}},  // TopLeft
    {true, {0.5f, 1.0f}, {0.5f, 1.0f}},  // TopCenter
    {true, {1.0f, 1.0f}, {1.0f, 1.0f}},  // TopRight
    {true, {0.0f, 0.5f}, {0.0f, 0.5f}},  // MiddleLeft
    {true, {0.5f, 0.5f}, {0.5f, 0.5f}},  // MiddleCenter
    {true, {1.0f, 0.5f}, {1.0f, 0.5f}},  // MiddleRight
    {true, {0.0f, 0.0f}, {0.0f, 0.0f}},  // BottomLeft
    {true, {0.5f, 0.0f}, {0.5f, 0.0f}},  // BottonCenter
    {true, {1.0f, 0.0f}, {1.0f, 0.0f}},  // BottomRight
    {false, {}, {}},                     // BottomStretch
    {true, {0.0f, 0.0f}, {0.0f, 1.0f}},  // VertStretchLeft
    {true, {1.0f, 0.0f}, {1.0f, 1.0f}},  // VertStretchRight
    {true, {0.5f, 0.0f}, {0.5f, 1.0f}},  // VertStretchCenter
    {true, {0.0f, 1.0f}, {1.0f, 1.0f}},  // HorStretchTop
    {true, {0.0f, 0.5f}, {1.0f, 0.5f}},  // HorStretchMiddle
    {true, {0.0f, 0.0f}, {1.0f, 0.0f}},  // HorStretchBottom
    {true, {0.0f, 0.0f}, {1.0f, 1.0f}},  // StretchAll
}};

// Indexed by the integer value of PivotPresets, so both orders have to stay in step.
constexpr std::array<Vector2, 9> kPivots{{
    {0.0f, 1.0f},
    {0.5f, 1.0f},
    {1.0f, 1.0f},  // top: left, centre, right
    {0.0f, 0.5f},
    {0.5f, 0.5f},
    {1.0f, 0.5f},  // middle
    {0.0f, 0.0f},
    {0.5f, 0.0f},
    {1.0f, 0.0f},  // bottom
}};

// Compared with a squared length, so extents shorter than 0.00001 count as no size at all.
constexpr float kZeroExtentsSquared = 1e-10f;

// Size alone decides: neither the active state nor the colour is looked at. Returning nullptr for
// an empty sprite keeps its meaningless box out of the union built by GetTotalBounds.
const engine::SpriteRenderer* VisibleRenderer(const Transform* transform) {
    const auto* renderer = transform->GetGameObject()->GetComponent<engine::SpriteRenderer>();
    if (!renderer || renderer->WorldBounds().extents.SqrMagnitude() < kZeroExtentsSquared) return nullptr;
    return renderer;
}

}  // namespace

// ---- Activation and children ----

bool ComponentExtensions::SetActiveOf(engine::Object* object, bool active, std::string_view operation) {
    // dynamic_cast of a null pointer gives null, so a null object falls through both casts to the
    // error line and returns false.
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
        gameObject->SetActive(active);
        return true;
    }
    if (auto* component = dynamic_cast<engine::Component*>(object)) {
        // A component without an owner still counts as handled: nothing is switched, yet the
        // result is true.
        if (GameObject* owner = component->GetGameObject()) owner->SetActive(active);
        return true;
    }
    engine::Log::Error(std::string(operation) + ": the object has to be a scene object or a component");
    return false;
}

bool ComponentExtensions::Activate(engine::Object* object) { return SetActiveOf(object, true, "Activate"); }
bool ComponentExtensions::Deactivate(engine::Object* object) { return SetActiveOf(object, false, "Deactivate"); }

// Looks at direct children only and keeps their order; an absent transform gives an empty list.
std::vector<Transform*> ComponentExtensions::GetActiveChilds(const Transform* transform) {
    std::vector<Transform*> children;
    if (!transform) return children;
    for (Transform* child : transform->Children()) {
        if (child->GetGameObject()->ActiveSelf()) children.push_back(child);
    }
    return children;
}

// The complement of GetActiveChilds: with unchanged states, each direct child appears in exactly
// one of the two lists.
std::vector<Transform*> ComponentExtensions::GetDeactiveChilds(const Transform* transform) {
    std::vector<Transform*> children;
    if (!transform) return children;
    for (Transform* child : transform->Children()) {
        if (!child->GetGameObject()->ActiveSelf()) children.push_back(child);
    }
    return children;
}

// The result is a separate vector, not a view of the hierarchy, so callers may change the children
// while walking it.
std::vector<GameObject*> ComponentExtensions::GetFirstLevelChildren(const GameObject* object) {
    std::vector<GameObject*> children;
    if (!object) return children;
    for (Transform* child : object->GetTransform()->Children()) children.push_back(child->GetGameObject());
    return children;
}

std::vector<GameObject*> ComponentExtensions::GetSecondLevelChildren(const GameObject* object) {
    // Two children are needed because index 1 is read below. With children A and B (holding B1 and
    // B2) the result is B1, B2; a childless B gives an empty list without a log line.
    if (!object || object->GetTransform()->ChildCount() < 2) {
        engine::Log::Error("GetSecondLevelChildren: the object has no second child");
        return {};
    }
    return GetFirstLevelChildren(object->GetTransform()->GetChild(1)->GetGameObject());
}

std::vector<GameObject*> ComponentExtensions::GetAllChildren(const GameObject* object) {
    std::vector<GameObject*> all;
    if (object) CollectDescendants(object->GetTransform(), all);
    return all;
}

// Results follow the order of names, not of the hierarchy, and a name without a match is skipped,
// so indices need not line up with the input. Names B, X, A with no X present give B, A. Where
// several descendants share a name, the first in depth-first order wins; a name listed twice
// returns its object twice.
std::vector<GameObject*> ComponentExtensions::FindGameObjectsInChildren(const GameObject* object,
                                                                        std::span<const std::string> names) {
    const auto all = GetAllChildren(object);
    std::vector<GameObject*> found;
    for (const std::string& name : names) {
        auto it = std::find_if(all.begin(), all.end(), [&](const GameObject* child) { return child->Name() == name; });
        if (it != all.end()) found.push_back(*it);
    }
    return found;
}

// Writes the state to each descendant as well as to the object, so an earlier mix of active and
// inactive children is lost and can't be restored by the opposite call.
void ComponentExtensions::SetActiveWithChildren(GameObject* object, bool state) {
    if (!object) return;
    object->SetActive(state);
    for (GameObject* child : GetAllChildren(object)) child->SetActive(state);
}

void ComponentExtensions::DestroyChildren(const GameObject* object) {
    // Walks the copied list, so removals can't disturb the loop; an absent object gives an empty
    // list and nothing happens.
    for (GameObject* child : GetFirstLevelChildren(object)) engine::Object::Destroy(child);
}

void ComponentExtensions::ChangeLayersRecursively(GameObject* object, int layer) {
    if (!object) return;
    object->SetLayer(layer);
    for (GameObject* child : GetAllChildren(object)) child->SetLayer(layer);
}

void ComponentExtensions::ChangeLayersRecursively(GameObject* object, std::string_view layerName) {
    const int layer = engine::LayerMask::NameToLayer(layerName);
    // A negative index means that the name is unknown; 0 is a valid layer and goes through.
    // Without this check the whole subtree would be given an invalid layer.
    if (layer < 0) {
        engine::Log::AppWarning("ChangeLayersRecursively: no layer is named " + std::string(layerName));
        return;
    }
    ChangeLayersRecursively(object, layer);
}

// Both pointers must be non-null; AddChild and AddSibling check them first. Call it after the copy
// has its parent, because the local values are relative to that parent.
void ComponentExtensions::ResetPlacement(GameObject* copy, const GameObject* layerSource) {
    Transform* transform = copy->GetTransform();
    transform->SetLocalPosition(Vector3::Zero());
    transform->SetLocalEulerAngles(Vector3::Zero());
    transform->SetLocalScale(Vector3::One());
    copy->SetLayer(layerSource->Layer());
    copy->SetActive(true);
}

GameObject* ComponentExtensions::AddChild(GameObject* parent, const GameObject* prefab, bool worldPositionStays) {
    if (!prefab) {
        engine::Log::Error("AddChild: no template to copy");
        return nullptr;
    }
    GameObject* copy = engine::Instantiate(prefab, parent ? parent->GetTransform() : nullptr, worldPositionStays);
    // With a parent, the reset overwrites position, rotation and scale, whatever
    // worldPositionStays did during the copy. Without one, the copy keeps the template's own
    // values.
    if (copy && parent) ResetPlacement(copy, parent);
    return copy;
}

GameObject* ComponentExtensions::AddSibling(GameObject* sibling, const GameObject* prefab) {
    if (!prefab) {
        engine::Log::Error("AddSibling: no template to copy");
        return nullptr;
    }
    // Without a sibling there is no place to insert, so the copy is returned as made, with no
    // placement reset.
    if (!sibling) return engine::Instantiate(prefab);
    Transform* parent = sibling->GetTransform()->Parent();
    if (!parent) {
        engine::Log::Error("AddSibling: " + sibling->Name() + " has no parent");
        return nullptr;
    }
    GameObject* copy = engine::Instantiate(prefab, parent, false);
    if (!copy) return nullptr;
    // With the sibling at index 2 the copy goes to 3, and those that stood from 3 on move back by
    // one.
    copy->GetTransform()->SetSiblingIndex(sibling->GetTransform()->GetSiblingIndex() + 1);
    // The layer comes from the sibling here, not from the parent as in AddChild.
    ResetPlacement(copy, sibling);
    return copy;
}

std::vector<GameObject*> ComponentExtensions::AddChildren(GameObject* parent, const GameObject* prefab,
                                                          bool worldPositionStays, bool active,
                                                          std::string_view baseName, int count) {
    std::vector<GameObject*> copies;
    if (!prefab) {
        // A missing template is reported only if copies were asked for; a count of zero or less
        // stays silent.
        if (count > 0) engine::Log::Error("AddChildren: no template to copy");
        return copies;
    }
    for (int i = 0; i < count; ++i) {
        GameObject* copy = engine::Instantiate(prefab, parent ? parent->GetTransform() : nullptr, worldPositionStays);
        // A failed copy is skipped but its number is used up, so names may have gaps and the list
        // may be shorter than count.
        if (!copy) continue;
        copy->SetActive(active);
        copy->SetName(std::string(baseName) + "_" + std::to_string(i));
        copies.push_back(copy);
    }
    return copies;
}

// Lets the header's RemoveAndDestroyObject template destroy an object without calling
// engine::Object there.
void ComponentExtensions::DestroyObject(engine::Object* object) { engine::Object::Destroy(object); }

engine::Toggle* ComponentExtensions::GetActiveToggle(const engine::ToggleGroup* group) {
    if (!group) return nullptr;
    const auto active = group->ActiveToggles();
    return active.empty() ? nullptr : active.front();
}

// ---- Coordinates ----

void ComponentExtensions::SetWorld(Transform* t, float Vector3::*axis, float value) {
    if (!t) return;
    // The position is read whole, changed on one axis and written back, so the other two keep
    // their values. The member pointer picks the axis: ChangeX with 5 turns (1, 2, 3) into (5, 2,
    // 3).
    Vector3 position = t->Position();
    position.*axis = value;
    t->SetPosition(position);
}

// As SetWorld, but relative to the parent.
void ComponentExtensions::SetLocal(Transform* t, float Vector3::*axis, float value) {
    if (!t) return;
    Vector3 position = t->LocalPosition();
    position.*axis = value;
    t->SetLocalPosition(position);
}

float ComponentExtensions::GetLeftEdge(const Transform* transform) {
    if (!transform) return 0.0f;
    const auto* collider = transform->GetGameObject()->GetComponent<engine::Collider2D>();
    // Without a collider the object is treated as a point, so its left and right edges coincide.
    if (!collider) return transform->Position().x;
    const engine::Bounds bounds = collider->GetBounds();
    // Extents are half sizes: a centre at x 3 with extent 2 has its left edge at 1 and its right
    // edge at 5.
    return bounds.center.x - bounds.extents.x;
}

float ComponentExtensions::GetRightEdge(const Transform* transform) {
    if (!transform) return 0.0f;
    const auto* collider = transform->GetGameObject()->GetComponent<engine::Collider2D>();
    if (!collider) return transform->Position().x;
    const engine::Bounds bounds = collider->GetBounds();
    return bounds.center.x + bounds.extents.x;
}

float ComponentExtensions::GetWorldWidth(const Transform* transform) {
    const auto* renderer = transform ? transform->GetGameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
    return renderer ? renderer->WorldBounds().extents.x * 2.0f : 0.0f;
}

float ComponentExtensions::GetWorldHeight(const Transform* transform) {
    const auto* renderer = transform ? transform->GetGameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
    return renderer ? renderer->WorldBounds().extents.y * 2.0f : 0.0f;
}

float ComponentExtensions::GetWorldLeftEdge(const engine::Camera* camera) {
    // Viewport coordinates run from (0, 0) at the lower left to (1, 1) at the upper right, so this
    // corner serves left and bottom and the opposite one serves right and top.
    return camera ? camera->ViewportToWorldPoint({0, 0, 0}).x : 0.0f;
}
float ComponentExtensions::GetWorldBottomEdge(const engine::Camera* camera) {
    return camera ? camera->ViewportToWorldPoint({0, 0, 0}).y : 0.0f;
}
float ComponentExtensions::GetWorldRightEdge(const engine::Camera* camera) {
    return camera ? camera->ViewportToWorldPoint({1, 1, 1}).x : 0.0f;
}
float ComponentExtensions::GetWorldTopEdge(const engine::Camera* camera) {
    return camera ? camera->ViewportToWorldPoint({1, 1, 1}).y : 0.0f;
}

engine::Bounds ComponentExtensions::GetTotalBounds(const Transform* transform) {
    if (!transform) return {};
    const auto* own = VisibleRenderer(transform);
    // An object without a visible sprite contributes its position as a box of zero size. An empty
    // parent at x 0 whose child's sprite spans 4 to 6 therefore gives a box from 0 to 6, not from
    // 4 to 6.
    engine::Bounds bounds = own ? own->WorldBounds() : engine::Bounds(transform->Position(), Vector3::Zero());
    for (const Transform* child : transform->Children()) {
        if (const auto* renderer = VisibleRenderer(child)) bounds.Encapsulate(renderer->WorldBounds());
        bounds.Encapsulate(GetTotalBounds(child));
    }
    return bounds;
}

// The step is added to the x and y scale, not multiplied, and z scale is kept. The distance from
// center then grows by the ratio of the scale vectors' lengths, z included: scale (1, 1, 1) with
// step 1 becomes (2, 2, 1), lengths 1.73 and 3, so the ratio is about 1.73. The object's world z
// ends at 0.
void ComponentExtensions::ScaleAround(Transform* transform, float step, Vector3 center) {
    if (!transform) return;
    const Vector3 position = transform->Position();
    const Vector3 scale = transform->LocalScale();
    const Vector3 scaled{scale.x + step, scale.y + step, scale.z};
    transform->SetLocalScale(scaled);
    const float before = scale.Magnitude();
    if (before == 0.0f) return;  // no ratio from a zero scale; the position stays
    const float ratio = scaled.Magnitude() / before;
    transform->SetPosition(
        {center.x + (position.x - center.x) * ratio, center.y + (position.y - center.y) * ratio, 0.0f});
}

Vector3 ComponentExtensions::PointBetweenTwoVectors(Vector3 one, Vector3 two, float distance) {
    const Vector3 direction = two - one;
    const float length = direction.Magnitude();
    // Points this close have no usable direction, and dividing by their length could give
    // infinities or NaN.
    if (length <= 0.00001f) return one;
    // The distance isn't clamped. From (0, 0, 0) towards (10, 0, 0), 4 gives (4, 0, 0), 12
    // overshoots the second point and a negative value lands behind the first.
    return one + direction / length * distance;
}

Vector3 ComponentExtensions::getRandomVector3Around(Vector3 point, float up, float down) {
    // One call per axis with the same up and down, so each axis gets its own number.
    const float x = Utilities::GetRandomNumberAround(point.x, up, down);
    const float y = Utilities::GetRandomNumberAround(point.y, up, down);
    const float z = Utilities::GetRandomNumberAround(point.z, up, down);
    return {x, y, z};
}

Vector3 ComponentExtensions::Reflect(Vector3 point, Vector3 origin, float Vector3::*axis) {
    const float d = std::fabs(origin.*axis - point.*axis);
    // If origin + d lands within 1 of the point, the result is origin - d, otherwise origin + d.
    // With the origin at 0, a point at 3 has d = 3 and goes to -3, while a point at -3 is 6 away
    // from origin + d and goes to 3. The other two axes stay unchanged.
    point.*axis = std::fabs(origin.*axis + d - point.*axis) < 1.0f ? origin.*axis - d : origin.*axis + d;
    return point;
}

Vector3 ComponentExtensions::ReflectAlongXAxis(Vector3 point, Vector3 origin) {
    return Reflect(point, origin, &Vector3::x);
}
Vector3 ComponentExtensions::ReflectAlongYAxis(Vector3 point, Vector3 origin) {
    return Reflect(point, origin, &Vector3::y);
}
Vector3 ComponentExtensions::ReflectAlongZAxis(Vector3 point, Vector3 origin) {
    return Reflect(point, origin, &Vector3::z);
}

// ---- UI elements, rectangles and sprites ----

void ComponentExtensions::AssignText(engine::Text* text, const std::string& value) {
    if (text && text->GetText() != value) text->SetText(value);
}

void ComponentExtensions::SetImage(engine::Image* image, engine::SpritePtr sprite) {
    if (image) image->SetSprite(std::move(sprite));
}

void ComponentExtensions::SetImage(GameObject* object, engine::SpritePtr sprite) {
    // An object without an Image component passes null on, which the overload above ignores.
    if (object) SetImage(object->GetComponent<engine::Image>(), std::move(sprite));
}

void ComponentExtensions::SetImage(engine::Image* image, std::string_view resourcePath) {
    if (!image) return;
    // A missing or damaged file keeps the current sprite rather than blanking the image.
    if (auto sprite = ResourceSprites::Load(resourcePath)) {
        image->SetSprite(std::move(sprite));
        return;
    }
    engine::Log::Error("Image Not Found at " + std::string(resourcePath));
}

void ComponentExtensions::SetAnchor(engine::RectTransform* rect, AnchorPresets preset, int offsetX, int offsetY) {
    if (!rect) return;
    // Runs before the preset is examined, so BottomStretch and an out-of-range preset still move
    // the element to the offsets.
    rect->SetAnchoredPosition({static_cast<float>(offsetX), static_cast<float>(offsetY)});
    const auto index = static_cast<std::size_t>(preset);
    // The range test must come first, because operator[] of std::array doesn't check its index.
    if (index >= kAnchorRows.size() || !kAnchorRows[index].setsAnchors) return;
    rect->SetAnchors(kAnchorRows[index].min, kAnchorRows[index].max);
}

void ComponentExtensions::SetPivot(engine::RectTransform* rect, PivotPresets preset) {
    const auto index = static_cast<std::size_t>(preset);
    if (!rect || index >= kPivots.size()) return;
    rect->SetPivot(kPivots[index]);
}

void ComponentExtensions::PutChildInsideParent(engine::RectTransform* child, const engine::RectTransform* parent) {
    if (!child || !parent) return;
    const Vector3 centre = parent->LocalPosition();
    const Vector2 parentSize = parent->Size();
    const engine::Bounds box(centre, Vector3(parentSize.x, parentSize.y, 0.0f));
    const Vector3 p = child->LocalPosition();
    // Half sizes are taken around the local position, so both rectangles are assumed to have their
    // pivot at the centre.
    const float w = child->Size().x * 0.5f;
    const float h = child->Size().y * 0.5f;
    const Vector3 lowerLeft{p.x - w, p.y - h, p.z};
    const Vector3 upperRight{p.x + w, p.y + h, p.z};
    // A child that already fits is left untouched.
    if (box.Contains(lowerLeft) && box.Contains(upperRight)) return;
    const float left = box.Min().x, right = box.Max().x, bottom = box.Min().y, top = box.Max().y;
    float dx = 0.0f;
    // Each axis corrects one edge at most, the left or bottom one first. With a parent spanning -5
    // to 5, a child 2 wide at x 6 has its right edge at 7, gets dx = -2 and ends at x 4.
    if (lowerLeft.x < left)
        dx = -(std::fabs(left) - std::fabs(lowerLeft.x));
    else if (upperRight.x > right)
        dx = std::fabs(right) - std::fabs(upperRight.x);
    float dy = 0.0f;
    if (lowerLeft.y < bottom)
        dy = -(std::fabs(bottom) - std::fabs(lowerLeft.y));
    else if (upperRight.y > top)
        dy = std::fabs(top) - std::fabs(upperRight.y);
    child->SetLocalPosition({p.x + dx, p.y + dy, p.z});
}

engine::SpritePtr ComponentExtensions::GetSprite(const std::shared_ptr<engine::Texture>& texture) {
    // Callers have to expect nullptr here.
    if (!texture) {
        engine::Log::Error("GetSprite: no texture");
        return nullptr;
    }
    return engine::Sprite::Create(texture, Vector2{0.5f, 0.5f}, 100.0f, texture->Name());
}

// ---- Texts ----

std::string ComponentExtensions::SpacesFromCamel(std::string_view text) {
    // The first character is read unconditionally below, so an empty text has to leave here.
    if (text.empty()) return {};
    std::string spaced;
    // At worst each character gains one space, so twice the length avoids any reallocation.
    spaced.reserve(text.size() * 2);
    // The cast to unsigned char is required: the <cctype> functions have undefined behaviour for
    // negative values other than EOF.
    spaced.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(text[0]))));
    for (std::size_t i = 1; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Tests each capital by itself, so a run of them is split: "myURL" becomes "My U R L". A
        // capital already preceded by white space gets no second space, and digits never start a
        // new word.
        if (std::isupper(c) && !std::isspace(static_cast<unsigned char>(text[i - 1]))) spaced.push_back(' ');
        spaced.push_back(text[i]);
    }
    return spaced;
}

std::string ComponentExtensions::RemoveSpaceAndSymbol(std::string_view text) {
    std::string kept;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 up are kept before isalnum is asked, which leaves multi-byte UTF-8
        // characters whole. "Ice cream_2!" becomes "Icecream_2".
        if (byte >= 0x80 || std::isalnum(byte) || c == '_') kept.push_back(c);
    }
    return kept;
}

// ---- Logging ----

void ComponentExtensions::CustomLog(std::string_view message) {
    // The switch is read on each call, so a change takes effect at once. The caller builds the
    // message either way, even when nothing is logged.
    if (GameSettings::GetInstance().debugMode) engine::Log::Info(message);
}
