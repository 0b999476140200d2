#include "JsonRecord.h"

#include "engine/core/Log.h"

namespace engine {

void JsonRecord::LogNotAnObject() { Log::Error("[json] expected an object for a record"); }

}  // namespace engine
