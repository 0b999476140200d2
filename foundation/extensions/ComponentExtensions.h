#pragma once

// Free operations on scene objects, transforms, UI rectangles and plain values: activation, child lists,
// adding and destroying children, coordinates, bounds, reflections, anchors and pivots, sprites from
// textures, text clean-up, and the non-default fields of a record (through its FieldTable).
//
// The collider edges read the object's 2D collider (the engine has no 3D ones). Sprites by resource path
// come from ResourceSprites.
// Absent targets give an empty result or do nothing; misuse (Activate of no object, too few children)
// logs one line. CustomLog reads the debug switch of GameSettings.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "foundation/extensions/AnchorPresets.h"
#include "foundation/extensions/TextForm.h"
#include "foundation/extensions/PivotPresets.h"
#include "foundation/extensions/ValueNamePair.h"
#include "foundation/utilities/fields/FieldTable.h"

namespace engine {
class Camera;
class Image;
class Object;
class RectTransform;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace engine

class ComponentExtensions {
public:
    // ---- Activation and children ----

    // A scene object, or a component's object; false (one log line) for anything else.
    static bool Activate(engine::Object* object);
    static bool Deactivate(engine::Object* object);

    static std::vector<engine::Transform*> GetActiveChilds(const engine::Transform* transform);
    static std::vector<engine::Transform*> GetDeactiveChilds(const engine::Transform* transform);
    static std::vector<engine::GameObject*> GetFirstLevelChildren(const engine::GameObject* object);
    // The children of the second child; empty (one log line) when there is no second child.
    static std::vector<engine::GameObject*> GetSecondLevelChildren(const engine::GameObject* object);
    // Every descendant, depth first, each child before its own children.
    static std::vector<engine::GameObject*> GetAllChildren(const engine::GameObject* object);
    template <class T>
    static T* FindComponentInAllChildren(const engine::GameObject* object) {
        for (engine::GameObject* child : GetAllChildren(object)) {
            if (T* found = child->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    static std::vector<engine::GameObject*> FindGameObjectsInChildren(const engine::GameObject* object,
                                                                      std::span<const std::string> names);
    static void SetActiveWithChildren(engine::GameObject* object, bool state);
    static void DestroyChildren(const engine::GameObject* object);
    static void ChangeLayersRecursively(engine::GameObject* object, int layer);
    // By layer name; a name no layer has changes nothing (one log line).
    static void ChangeLayersRecursively(engine::GameObject* object, std::string_view layerName);

    // A copy of the template under the parent at local zero, unrotated and unscaled, on the parent's layer
    // and active. Without a parent the copy is returned as made.
    static engine::GameObject* AddChild(engine::GameObject* parent, const engine::GameObject* prefab,
                                        bool worldPositionStays = false);
    // As AddChild, under the sibling's parent directly after it. A sibling without a parent gets no copy
    // (one log line).
    static engine::GameObject* AddSibling(engine::GameObject* sibling, const engine::GameObject* prefab);
    // `count` copies named baseName_0, baseName_1, ...; placement is not reset.
    static std::vector<engine::GameObject*> AddChildren(engine::GameObject* parent, const engine::GameObject* prefab,
                                                        bool worldPositionStays, bool active, std::string_view baseName,
                                                        int count);
    // Removes the first entry that is the object and destroys it; false when it was not in the list.
    template <class T>
    static bool RemoveAndDestroyObject(std::vector<T*>& list, T* object) {
        auto it = std::find(list.begin(), list.end(), object);
        if (it == list.end()) return false;
        list.erase(it);
        DestroyObject(object);
        return true;
    }

    // The first toggle of the group that is on, or nullptr.
    static engine::Toggle* GetActiveToggle(const engine::ToggleGroup* group);

    // ---- Coordinates ----

    static void ChangeX(engine::Transform* t, float value) { SetWorld(t, &engine::Vector3::x, value); }
    static void ChangeY(engine::Transform* t, float value) { SetWorld(t, &engine::Vector3::y, value); }
    static void ChangeZ(engine::Transform* t, float value) { SetWorld(t, &engine::Vector3::z, value); }
    static void LocalChangeX(engine::Transform* t, float value) { SetLocal(t, &engine::Vector3::x, value); }
    static void LocalChangeY(engine::Transform* t, float value) { SetLocal(t, &engine::Vector3::y, value); }
    static void LocalChangeZ(engine::Transform* t, float value) { SetLocal(t, &engine::Vector3::z, value); }
    static void AddToX(engine::Transform* t, float value) { SetWorld(t, &engine::Vector3::x, GetXPos(t) + value); }
    static void AddToY(engine::Transform* t, float value) { SetWorld(t, &engine::Vector3::y, GetYPos(t) + value); }
    static void AddToZ(engine::Transform* t, float value) { SetWorld(t, &engine::Vector3::z, GetZPos(t) + value); }
    static float GetXPos(const engine::Transform* t) { return t ? t->Position().x : 0.0f; }
    static float GetYPos(const engine::Transform* t) { return t ? t->Position().y : 0.0f; }
    static float GetZPos(const engine::Transform* t) { return t ? t->Position().z : 0.0f; }
    static float GetXLocalPos(const engine::Transform* t) { return t ? t->LocalPosition().x : 0.0f; }
    static float GetYLocalPos(const engine::Transform* t) { return t ? t->LocalPosition().y : 0.0f; }
    static float GetZLocalPos(const engine::Transform* t) { return t ? t->LocalPosition().z : 0.0f; }

    // Centre x of the object's collider bounds minus (left) or plus (right) their x extent; the object's x
    // without a collider.
    static float GetLeftEdge(const engine::Transform* transform);
    static float GetRightEdge(const engine::Transform* transform);
    // Twice the renderer's world extents; 0 without a sprite renderer.
    static float GetWorldWidth(const engine::Transform* transform);
    static float GetWorldHeight(const engine::Transform* transform);
    static float GetWorldLeftEdge(const engine::Camera* camera);
    static float GetWorldBottomEdge(const engine::Camera* camera);
    static float GetWorldRightEdge(const engine::Camera* camera);
    static float GetWorldTopEdge(const engine::Camera* camera);
    static float GetWorldWidth(const engine::Camera* camera) { return GetWorldRightEdge(camera); }
    // The box of the object's and every descendant's visible sprite, and of each one's position.
    static engine::Bounds GetTotalBounds(const engine::Transform* transform);
    static void ScaleAround(engine::Transform* transform, float step, engine::Vector3 center);
    static engine::Vector3 PointBetweenTwoVectors(engine::Vector3 one, engine::Vector3 two, float distance);
    static engine::Vector3 getRandomVector3Around(engine::Vector3 point, float up, float down);
    static engine::Vector3 ReflectAlongXAxis(engine::Vector3 point, engine::Vector3 origin);
    static engine::Vector3 ReflectAlongYAxis(engine::Vector3 point, engine::Vector3 origin);
    static engine::Vector3 ReflectAlongZAxis(engine::Vector3 point, engine::Vector3 origin);

    // ---- UI elements, rectangles and sprites ----

    // Assigns the value's text form when the text is present and shows something else, so an unchanged
    // text raises no change. An absent value (nullptr, empty optional) is the empty text.
    template <HasTextForm V>
    static void SetText(engine::Text* text, const V& value) {
        AssignText(text, TextForm::Of(value));
    }
    template <class V>
    static void SetText(engine::Text* text, const std::optional<V>& value) {
        if (!value.has_value()) {
            AssignText(text, std::string());
            return;
        }
        AssignText(text, TextForm::Of(value.value()));
    }
    static void SetText(engine::Text* text, std::nullptr_t) { AssignText(text, std::string()); }
    static void SetImage(engine::Image* image, engine::SpritePtr sprite);
    static void SetImage(engine::Image* image, std::nullptr_t) { SetImage(image, engine::SpritePtr()); }
    // The object's UI image, when it has one.
    static void SetImage(engine::GameObject* object, engine::SpritePtr sprite);
    static void SetImage(engine::GameObject* object, std::nullptr_t) { SetImage(object, engine::SpritePtr()); }
    // The sprite at that resource path; when none loads, one log line and the image keeps its sprite.
    static void SetImage(engine::Image* image, std::string_view resourcePath);

    // Sets the anchored position to the offsets, then the preset's anchors (BottomStretch: none).
    static void SetAnchor(engine::RectTransform* rect, AnchorPresets preset, int offsetX = 0, int offsetY = 0);
    static void SetPivot(engine::RectTransform* rect, PivotPresets preset);
    // Moves the child so its rectangle lies inside the parent's (both in the same local space).
    static void PutChildInsideParent(engine::RectTransform* child, const engine::RectTransform* parent);
    // A sprite over the whole texture, pivot at the centre, named after the texture.
    static engine::SpritePtr GetSprite(const std::shared_ptr<engine::Texture>& texture);

    // ---- Texts ----

    // "myValueX" -> "My Value X".
    static std::string SpacesFromCamel(std::string_view text);
    // Only letters, digits and "_" stay (bytes of non-ASCII characters count as letters).
    static std::string RemoveSpaceAndSymbol(std::string_view text);

    // ---- Logging ----

    // Logs at information level only while GameSettings' debug mode is on.
    static void CustomLog(std::string_view message);

    // ---- Field values ----

    template <class T>
    static T GetDefault() {
        return T{};
    }
    // Name and value of every field of the table that holds a non-default value, in table order.
    template <HasFieldTable T>
    static std::vector<ValueNamePair> GetValidFields(const T& object) {
        std::vector<ValueNamePair> valid;
        for (const auto& field : FieldTable<T>::Fields()) {
            FieldValue value = field.get(object);
            if (!value.IsDefault()) valid.emplace_back(std::string(field.name), std::move(value));
        }
        return valid;
    }

private:
    static void AssignText(engine::Text* text, const std::string& value);
    static bool SetActiveOf(engine::Object* object, bool active, std::string_view operation);
    static void SetWorld(engine::Transform* t, float engine::Vector3::*axis, float value);
    static void SetLocal(engine::Transform* t, float engine::Vector3::*axis, float value);
    static void DestroyObject(engine::Object* object);
    static engine::Vector3 Reflect(engine::Vector3 point, engine::Vector3 origin, float engine::Vector3::*axis);
    static void ResetPlacement(engine::GameObject* copy, const engine::GameObject* layerSource);
};
