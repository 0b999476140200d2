/*
 * Drives a fill image back and forth, a step each frame. The image's own clockwise flag doubles as
 * the direction: set means filling, clear means emptying, and it flips at 1 and at 0.
 */
#include "ui/kit/CommonLoader.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Kestrelwood::UI {

void CommonLoader::Start() {
    if (!m_loaderImage) engine::Log::Error("CommonLoader \"" + Name() + "\" has no loader image to fill");
}

void CommonLoader::Update() {
    engine::Image* image = m_loaderImage.Get();
    if (!image) return;
    const float step = static_cast<float>(engine::Time::DeltaTime()) * m_speed;
    if (image->FillClockwise()) {
        image->SetFillAmount(image->FillAmount() + step);
        if (image->FillAmount() >= 1) image->SetFillClockwise(false);
    } else {
        image->SetFillAmount(image->FillAmount() - step);
        if (image->FillAmount() <= 0) image->SetFillClockwise(true);
    }
}

}  // namespace Kestrelwood::UI
