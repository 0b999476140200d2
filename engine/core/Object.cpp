#include "Object.h"

namespace engine {
namespace {
std::int32_t nextInstanceId = 1;
}

Object::Object() : instanceId_(nextInstanceId++), key_(ObjectRegistry::Register(this)) {}

Object::~Object() { ObjectRegistry::Unregister(key_); }

void Object::Destroy(Object* object, double delay) {
    if (object) object->ScheduleDestroy(delay);
}

void Object::DestroyImmediate(Object* object) {
    if (object) object->DestroyNow();
}

}  // namespace engine
