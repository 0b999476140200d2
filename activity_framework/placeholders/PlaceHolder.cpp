#include "activity_framework/placeholders/PlaceHolder.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace com::Merrowin::FlowerArrangement {

namespace {
// A run of taps is forgotten once this long has passed since its first.
constexpr double kTapMemorySeconds = 1.0;
}  // namespace

void PlaceHolder::OnItemPlaced(const std::string& /*itemName*/) {
    if (engine::Image* image = disableImage.Get()) image->SetEnabled(false);
    itemPlaced = true;
}

void PlaceHolder::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    const auto now = static_cast<float>(engine::Time::TimeSinceStart());
    clicked += 1;
    if (clicked == 1) clicktime = now;
    if (clicked > 1 && now - clicktime < clickdelay) {
        clicked = 0;
        clicktime = 0;
        engine::Log::AppInfo("Double Tap " + Name());
    } else if (clicked > 2 || now - clicktime > kTapMemorySeconds) {
        clicked = 0;
    }
}

}  // namespace com::Merrowin::FlowerArrangement
