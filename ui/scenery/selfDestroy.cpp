/*
 * Picks the topmost object of the hierarchy as the one to destroy.
 */
#include "ui/scenery/selfDestroy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

engine::GameObject* selfDestroy::ObjectToDestroy() const { return GetTransform()->Root()->GetGameObject(); }
