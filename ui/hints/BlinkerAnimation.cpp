/*
 * Builds one endless tween sequence in Start that alternates two fixed on/off patterns over the
 * object's first-level children. The order of the children decides which lamp is which, and the
 * sequence's callbacks do all the switching.
 */
#include "ui/hints/BlinkerAnimation.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenManager.h"
#include "foundation/extensions/ComponentExtensions.h"

namespace {

// The lamp number is an index into the child list gathered in Start.
struct LampState {
    int lamp;
    bool shown;
};
// The two pictures of the lights; each switches all four lamps.
constexpr LampState kFirstPicture[] = {{0, true}, {3, true}, {2, false}, {1, false}};
constexpr LampState kSecondPicture[] = {{0, false}, {3, false}, {2, true}, {1, true}};

}  // namespace

void BlinkerAnimation::Start() {
    std::vector<engine::Ref<engine::GameObject>> lamps;
    for (engine::GameObject* child : ComponentExtensions::GetFirstLevelChildren(GetGameObject()))
        lamps.emplace_back(child);
    // The pictures index up to lamp 3, so a shorter list would be read out of range. Children
    // after the fourth are left alone.
    if (static_cast<int>(lamps.size()) < kLamps) {
        engine::Log::Error("BlinkerAnimation on \"" + GetGameObject()->Name() + "\" needs " + std::to_string(kLamps) +
                           " child lamps, has " + std::to_string(lamps.size()));
        return;
    }
    // Both captures are copies because the callbacks run long after Start has returned. Each lamp
    // is looked up again at every switch, and one that no longer exists is skipped.
    auto show = [lamps](const auto& picture) {
        return [lamps, picture] {
            for (const LampState& state : picture) {
                if (engine::GameObject* lamp = lamps[static_cast<std::size_t>(state.lamp)].Get())
                    lamp->SetActive(state.shown);
            }
        };
    };
    // One pass lasts 0.45 s, with the first picture at 0.15 s and the second at 0.30 s. The
    // closing interval gives the second picture its time before the pass turns round.
    engine::TweenManager::Current()
        .CreateSequence()
        .AppendInterval(kStepSeconds)
        .AppendCallback(show(kFirstPicture))
        .AppendInterval(kStepSeconds)
        .AppendCallback(show(kSecondPicture))
        .AppendInterval(kStepSeconds)
        .SetLoops(engine::Tween::kInfiniteLoops, engine::LoopType::Yoyo)
        .SetTarget(this);
}
