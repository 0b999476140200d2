/*
 * Holds the level index as a service of the world. The setter's range check is what lets LevelName
 * index the list without a check of its own.
 */
#include "ui/fitting/RenderQuality.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"

RenderQuality::RenderQuality(engine::World& /*world*/) {}

RenderQuality* RenderQuality::Current() {
    engine::World* world = engine::World::Current();
    return world ? &world->Service<RenderQuality>() : nullptr;
}

void RenderQuality::SetQualityLevel(int index, bool /*applyExpensiveChanges*/) {
    // Six levels make 0 to 5 valid; 6 is refused and the current level stays.
    if (index < 0 || index >= static_cast<int>(kLevels.size())) {
        engine::Log::Error("RenderQuality: no quality level " + std::to_string(index));
        return;
    }
    level_ = index;
}
