#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// Stars at the finger that change colour every 0.1 s and go after 1 s; at most three at a time.
class StarAnimator : public engine::Component {
public:
    static constexpr int MAX_COUNT = 3;

    engine::Ref<engine::Image> image;
    std::vector<engine::Color> colors;
    int totalPSCount = 0;
    std::vector<engine::Ref<engine::GameObject>> starImages;

    void ShowStar(engine::Vector3 position);

protected:
    void OnDisable() override;

private:
    engine::Routine Live(engine::Ref<engine::GameObject> star);
};
