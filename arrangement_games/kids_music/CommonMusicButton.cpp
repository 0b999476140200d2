/*
 * Runs both halves of the shared press as soon as a pointer goes down.
 */
#include "arrangement_games/kids_music/CommonMusicButton.h"

namespace com::Merrowin::KidsMusic {

void CommonMusicButton::OnPointerDown(engine::PointerEventData&) {
    if (BeginPress(kPointerSteps)) EndPress(kPointerSteps);
}

}  // namespace com::Merrowin::KidsMusic
