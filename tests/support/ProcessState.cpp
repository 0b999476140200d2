/*
 * Copies the scene table, template table and environment on construction and writes them back on
 * destruction, so one test's changes do not reach the next.
 */
#include "ProcessState.h"

#include <stdlib.h>
#include <unistd.h>

#include <utility>
#include <vector>

namespace testsupport {
namespace {

// Splits at the first '=' only, so "A=b=c" gives A the value "b=c".
std::map<std::string, std::string> Environment() {
    std::map<std::string, std::string> variables;
    for (char** entry = environ; entry && *entry; ++entry) {
        const std::string text = *entry;
        const auto equals = text.find('=');
        if (equals != std::string::npos) variables[text.substr(0, equals)] = text.substr(equals + 1);
    }
    return variables;
}

}  // namespace

ProcessState::ProcessState()
    : scenes_(engine::SceneRegistry::Snapshot()),
      templates_(engine::TemplateRegistry::Snapshot()),
      environment_(Environment()) {}

ProcessState::~ProcessState() {
    engine::SceneRegistry::Restore(std::move(scenes_));
    engine::TemplateRegistry::Restore(std::move(templates_));
    // Writing the saved variables back would not remove new ones, so names absent from the
    // snapshot are unset first.
    std::vector<std::string> added;
    for (const auto& [name, value] : Environment()) {
        if (!environment_.contains(name)) added.push_back(name);
    }
    for (const auto& name : added) unsetenv(name.c_str());
    // The final 1 overwrites, which undoes changed values as well as removed variables.
    for (const auto& [name, value] : environment_) setenv(name.c_str(), value.c_str(), 1);
}

}  // namespace testsupport
