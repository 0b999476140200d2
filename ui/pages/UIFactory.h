#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RunReset.h"

namespace Kestrelwood::UI {

// The registry of menu pages, found by type and emptied by Refresh after each scene load once the main menu
// was entered. Entries are weak handles, so a page that has gone is never handed out.
class UIFactory {
public:
    // The first registered page that is a T, else the first loaded, active one (then registered); nullptr
    // when there is none.
    template <class T>
    static T* Get() {
        for (const auto& panel : panels_) {
            if (auto* page = dynamic_cast<T*>(panel.Get())) return page;
        }
        T* found = engine::GameObject::FindObjectOfType<T>();
        if (found) panels_.emplace_back(found);
        return found;
    }

    static void Refresh() { panels_.clear(); }
    static std::size_t Count() { return panels_.size(); }

private:
    static inline std::vector<engine::Ref<engine::Component>> panels_;
    // Handles into one run's scenes.
    static inline const engine::RunReset runReset_ = engine::RunReset::Restoring(panels_);
};

}  // namespace Kestrelwood::UI
