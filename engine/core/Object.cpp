/*
 * Gives each object an id and a registry key at construction, withdraws the key in the destructor,
 * and forwards destruction requests to the virtual hooks.
 */
#include "Object.h"

#include "Component.h"
#include "GameObject.h"

namespace engine {
namespace {
std::int32_t nextInstanceId = 1;
}

Object::Object() : instanceId_(nextInstanceId++), key_(ObjectRegistry::Register(this)) {}

Object::Object(const Object& /*other*/) : Object() {}

Object::~Object() { ObjectRegistry::Unregister(key_); }

void Object::Destroy(Object* object, double delay) {
    if (object) object->ScheduleDestroy(delay);
}

void Object::DestroyImmediate(Object* object) {
    if (object) object->DestroyNow();
}

void Object::DontDestroyOnLoad(Object* object) {
    GameObject* target = dynamic_cast<GameObject*>(object);
    // A component stands in for its game object; null or other kinds leave target null and nothing
    // happens.
    if (auto* component = dynamic_cast<Component*>(object)) target = component->GetGameObject();
    if (target) target->KeepAcrossLoads();
}

}  // namespace engine
