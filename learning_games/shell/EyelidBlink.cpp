/*
 * Advances a blink frame by frame on state the caller owns: Start raises the running flag, and
 * Step moves the fill up, then down, then clears the flag.
 */
#include "learning_games/shell/EyelidBlink.h"

#include "engine/core/Time.h"
#include "engine/ui/Image.h"

void EyelidBlink::Start(const std::vector<engine::Ref<engine::Image>>& lids, engine::Color color, bool& running) {
    running = true;
    for (const auto& lid : lids) {
        if (lid) lid->SetColor(color);
    }
}

void EyelidBlink::Step(const std::vector<engine::Ref<engine::Image>>& lids, float speed, float& fill, bool& open,
                       bool& running) {
    if (!running) return;
    const float step = speed * static_cast<float>(engine::Time::DeltaTime());
    if (open) {
        fill += step;
        // From 0 with steps of 0.4 the fill goes 0.4, 0.8, 1, then 0.6, 0.2, 0.
        if (fill > 1) {
            fill = 1;
            open = false;
        }
    } else {
        fill -= step;
        if (fill < 0) {
            fill = 0;
            // Leaves the state ready for the next Start, which resets neither fill nor open.
            open = true;
            running = false;
        }
    }
    for (const auto& lid : lids) {
        if (lid) lid->SetFillAmount(fill);
    }
}
