#pragma once

#include <string>
#include <vector>

#include "WorldTest.h"
#include "engine/tween/TweenManager.h"

namespace tweentest {

// Value kinds shaped like the engine's vectors and colours, so the generic paths are tested without them.
struct Vec2 {
    float x = 0, y = 0;
};
struct Vec3 {
    float x = 0, y = 0, z = 0;
};
struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};

// A world with its tween manager, one float to tween and a journal of "what@frame" entries.
class TweenFixture : public testsupport::WorldTest {
protected:
    engine::TweenManager& tweens = engine::TweenManager::Of(world);
    float value = 0.0f;
    std::vector<std::string> journal;

    std::function<float()> Get() {
        return [this] { return value; };
    }
    std::function<void(const float&)> Set() {
        return [this](const float& v) { value = v; };
    }
    engine::TweenHandle FloatTo(float end, double duration) {
        return tweens.To<float>(Get(), Set(), end, duration).SetEase(engine::Ease::Linear);
    }
    std::function<void()> Note(std::string what) {
        return [this, what] { journal.push_back(what + "@" + std::to_string(Frame())); };
    }
    using Journal = std::vector<std::string>;
};

}  // namespace tweentest
