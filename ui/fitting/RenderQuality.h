#pragma once

#include <array>
#include <string_view>

namespace engine {
class World;
}

// The app's rendering quality level: a position in the project's list of levels, chosen by the screen
// fitting components. The desktop renderer draws every level alike; the level is kept so that a renderer
// with costly options can read it.
class RenderQuality {
public:
    static constexpr std::array<std::string_view, 6> kLevels{"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
    static constexpr int kDefaultLevel = 3;

    explicit RenderQuality(engine::World& world);
    // The current world's (nullptr without a world).
    static RenderQuality* Current();

    int GetQualityLevel() const { return level_; }
    std::string_view LevelName() const { return kLevels[static_cast<std::size_t>(level_)]; }
    // An index outside the list is refused with a log line. `applyExpensiveChanges` is accepted for callers
    // that ask for the change at once; nothing here is deferred.
    void SetQualityLevel(int index, bool applyExpensiveChanges = true);

private:
    int level_ = kDefaultLevel;
};
