/*
 * Shared base for the hint tests: it enters named scenes, builds rows of UI items and reads back
 * the two things a pulse shows, a running tween and a changed scale. A test usually builds a row,
 * steps time and then asks Pulsing and ScaleX about one Child of it.
 */
#pragma once

#include <cmath>
#include <string>

#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"

namespace hinttest {

// A world with a named active scene and UI rows of plain items.
class HintTest : public testsupport::WorldTest {
public:
    void EnterScene(const std::string& name) {
        engine::SceneRegistry::Register(name, [] {});
        world.Service<engine::SceneManager>().LoadScene(name);
        Step();
    }

    // A UI object with `count` children named Item0, Item1, ...
    static engine::GameObject* MakeRow(const std::string& name, int count, engine::Transform* parent = nullptr) {
        // A count of 0 gives a row without children, which the tests for empty menus rely on.
        engine::GameObject* row = engine::RectTransform::CreateObject(name, parent);
        for (int i = 0; i < count; ++i)
            engine::RectTransform::CreateObject("Item" + std::to_string(i), row->GetTransform());
        return row;
    }
    static engine::GameObject* Child(const engine::GameObject* row, int index) {
        // The index is not checked here, so it has to be below the row's child count.
        return row->GetTransform()->GetChild(index)->GetGameObject();
    }
    bool Pulsing(const engine::GameObject* object) const {
        // Tweens are looked up by the transform they act on, not by the game object.
        return engine::TweenManager::Current().IsTweeningTarget(object->GetTransform());
    }
    static float ScaleX(const engine::GameObject* object) { return object->GetTransform()->LocalScale().x; }
};

}  // namespace hinttest
