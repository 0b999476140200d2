#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"

namespace testsupport {

// The camera scenes tag "MainCamera", ten units in front of the origin by default (size 5 on the default
// 1280x720 screen: 72 pixels a unit, the screen's centre at the origin).
inline engine::Camera* PlaceMainCamera(const engine::Vector3& position = {0, 0, -10}) {
    auto* object = engine::GameObject::Create("Main Camera");
    object->SetTag("MainCamera");
    object->GetTransform()->SetPosition(position);
    return object->AddComponent<engine::Camera>();
}

}  // namespace testsupport
