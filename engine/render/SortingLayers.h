#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

// The named sorting layers of a world, back to front. "Default" always exists; the app defines the rest
// once at start-up. An unknown name sorts as "Default" (with one log line per name).
class SortingLayers {
public:
    explicit SortingLayers(World& world);

    // Back to front; "Default" is added at the front when missing.
    void Define(std::vector<std::string> names);
    int Rank(std::string_view name) const;
    const std::vector<std::string>& Names() const { return names_; }

private:
    std::vector<std::string> names_;
    mutable std::vector<std::string> reported_;
};

}  // namespace engine
