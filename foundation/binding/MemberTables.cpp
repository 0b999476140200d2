/*
 * Keeps the process's one registry of member tables and answers lookups by a component's dynamic
 * type. Add fills it, TableOf picks the table to start from, and Find climbs from there through
 * the base links. All of them reach the registry through Tables(), which registers the engine's
 * tables on first use.
 */
#include "foundation/binding/MemberTables.h"

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "foundation/binding/EngineMemberTables.h"

namespace {

struct Table {
    std::span<const MemberEntry> members;
    std::string name;
    std::type_index base;
    bool (*isA)(const engine::Component&);
};

struct Registry {
    // Map nodes stay put, so Table pointers from TableOf survive later additions.
    std::map<std::type_index, Table> tables;
    // Registration order, for a component of a derived type that has no table of its own.
    std::vector<std::type_index> order;
};

Registry& Tables() {
    static Registry registry;
    static bool builtIns = false;
    if (!builtIns) {
        // Set before the call, so an Add made during Register gets the registry back instead of
        // starting the registration again.
        builtIns = true;
        EngineMemberTables::Register();
    }
    return registry;
}

const Table* TableOf(const engine::Component& component) {
    Registry& registry = Tables();
    if (auto it = registry.tables.find(std::type_index(typeid(component))); it != registry.tables.end())
        return &it->second;
    for (const std::type_index& type : registry.order) {
        const Table& table = registry.tables.at(type);
        if (table.isA(component)) return &table;
    }
    return nullptr;
}

}  // namespace

void MemberTables::Add(std::type_index type, std::span<const MemberEntry> members, std::string name,
                       std::type_index base, IsAFn isA) {
    Registry& registry = Tables();
    if (registry.tables.contains(type)) return;
    registry.tables.emplace(type, Table{members, std::move(name), base, isA});
    registry.order.push_back(type);
}

const MemberEntry* MemberTables::Find(const engine::Component& component, std::string_view name, bool publicOnly) {
    const Table* table = TableOf(component);
    const Registry& registry = Tables();
    while (table) {
        for (const MemberEntry& entry : table->members) {
            if (entry.name == name && (entry.isPublic || !publicOnly)) return &entry;
        }
        // A type without a base stores typeid(void), which has no table, so the climb ends here.
        auto base = registry.tables.find(table->base);
        table = base == registry.tables.end() ? nullptr : &base->second;
    }
    return nullptr;
}

std::string MemberTables::TypeNameOf(const engine::Component& component) {
    // Exact type only: a derived type without a table gets its own name, not its base's.
    if (auto it = Tables().tables.find(std::type_index(typeid(component))); it != Tables().tables.end())
        return it->second.name;
    return TypeName::StripNamespaces(TypeName::WithPoints(TypeName::Demangle(typeid(component).name())));
}
