/*
 * Keeps templates in one map that is created on first use. Find() hands out shared pointers, so a
 * template already fetched stays alive for its holder after it is unregistered or replaced.
 */
#include "TemplateRegistry.h"

#include <map>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {
TemplateRegistry::Table& Templates() {
    static TemplateRegistry::Table templates;
    return templates;
}
}  // namespace

void TemplateRegistry::Register(std::string path, ObjectBuilder builder) {
    if (!builder) {
        Log::Error("template '" + path + "' not registered: it has no builder");
        return;
    }
    // The path is copied here because the next line moves it into the key.
    auto made = std::make_shared<const Template>(path, std::move(builder));
    Templates()[std::move(path)] = std::move(made);
}

void TemplateRegistry::Unregister(std::string_view path) {
    if (auto it = Templates().find(path); it != Templates().end()) Templates().erase(it);
}

std::shared_ptr<const Template> TemplateRegistry::Find(std::string_view path) {
    auto it = Templates().find(path);
    return it == Templates().end() ? nullptr : it->second;
}

// The copied table shares the Template objects with the live one; they are const, so neither side
// can alter the other's.
TemplateRegistry::Table TemplateRegistry::Snapshot() { return Templates(); }

void TemplateRegistry::Restore(Table table) { Templates() = std::move(table); }

}  // namespace engine
