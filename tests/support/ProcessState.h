#pragma once

#include <map>
#include <string>

#include "engine/scene/SceneRegistry.h"
#include "engine/scene/TemplateRegistry.h"

namespace testsupport {

// What a test may change for the whole process beyond its world, put back when the object dies: the scene
// and template tables and the environment variables. (The run's own statics go back when its last world
// ends.)
class ProcessState {
public:
    ProcessState();
    ~ProcessState();
    ProcessState(const ProcessState&) = delete;
    ProcessState& operator=(const ProcessState&) = delete;

private:
    engine::SceneRegistry::Table scenes_;
    engine::TemplateRegistry::Table templates_;
    std::map<std::string, std::string> environment_;
};

}  // namespace testsupport
