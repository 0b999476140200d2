#include "ui/scenery/CharacterAnimationHandler.h"

#include "engine/core/Wait.h"
#include "engine/ui/Image.h"

void CharacterAnimationHandler::OnEnable() { StartCoroutine(Animate()); }

engine::Routine CharacterAnimationHandler::Animate() {
    std::size_t i = 0;
    while (i < animationSprites.size()) {
        co_await engine::Wait::Seconds(animationSpeedTime);
        // The list may have changed while waiting.
        if (i >= animationSprites.size()) co_return;
        if (engine::Image* image = decoreImage.Get()) image->SetSprite(animationSprites[i]);
        // After the last one the loop goes back to the second: the first is the opening frame.
        i = i + 1 < animationSprites.size() ? i + 1 : 1;
    }
}
