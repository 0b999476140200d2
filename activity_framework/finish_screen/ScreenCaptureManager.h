#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"

namespace com::Merrowin::Utils {

// Pictures of the whole screen, taken at the end of the frame they are asked in, once everything is
// drawn. It keeps only the last picture asked to be kept; the others belong to whoever gets them, so no
// texture stays behind per capture.
class ScreenCaptureManager : public engine::Component {
public:
    using Callback = std::function<void(engine::SpritePtr)>;
    static constexpr float kPixelsPerUnit = 100.0f;

    // The size asked for is only logged: the picture always covers the screen at its resolution. The
    // callback gets the picture, or nullptr (after one log line) when the screen cannot be read.
    void ReadPixels(int width, int height, Callback callback, bool shouldCache);

    const engine::SpritePtr& CachedSprite() const { return cachedSprite_; }

protected:
    void OnDestroy() override { cachedSprite_.reset(); }

private:
    engine::Routine CaptureAtEndOfFrame(Callback callback, bool shouldCache);

    engine::SpritePtr cachedSprite_;
};

}  // namespace com::Merrowin::Utils
