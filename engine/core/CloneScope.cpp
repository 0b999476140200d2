/*
 * Chains the scopes of a thread through previous_, so they must end in reverse order, and collects
 * in the innermost one the addresses of keys that point into the source. PatchReferences then
 * rewrites those keys in place.
 */
#include "CloneScope.h"

namespace engine {

CloneScope::CloneScope() : previous_(active_) { active_ = this; }

CloneScope::~CloneScope() { active_ = previous_; }

void CloneScope::AddSource(ObjectRegistry::Key source) { sources_.insert(Pack(source)); }

void CloneScope::MapCopy(ObjectRegistry::Key source, ObjectRegistry::Key copy) { copies_[Pack(source)] = copy; }

void CloneScope::PatchReferences() {
    // Patching must not note the patched slots again.
    CloneScope* self = active_;
    active_ = nullptr;
    for (ObjectRegistry::Key* slot : noted_) {
        if (auto it = copies_.find(Pack(*slot)); it != copies_.end()) *slot = it->second;
    }
    noted_.clear();
    active_ = self;
}

void CloneScope::NoteKey(ObjectRegistry::Key* slot) {
    CloneScope* scope = active_;
    if (scope->sources_.contains(Pack(*slot))) {
        scope->noted_.insert(slot);
    } else {
        scope->noted_.erase(slot);
    }
}

// A dying Ref must leave the set, or patching would write through a dangling address.
void CloneScope::ForgetKey(ObjectRegistry::Key* slot) { active_->noted_.erase(slot); }

}  // namespace engine
