/*
 * Runs the shared press for a click and for a pointer that enters while pressed; a merely hovering
 * pointer is ignored.
 */
#include "arrangement_games/kids_music/CommonKeyButton.h"

namespace com::Merrowin::KidsMusic {

void CommonKeyButton::OnPointerClick(engine::PointerEventData&) {
    if (BeginPress(kPointerSteps)) EndPress(kPointerSteps);
}

void CommonKeyButton::OnPointerEnter(engine::PointerEventData& eventData) {
    if (!IsPressing(eventData)) return;
    if (BeginPress(kPointerSteps)) EndPress(kPointerSteps);
}

}  // namespace com::Merrowin::KidsMusic
