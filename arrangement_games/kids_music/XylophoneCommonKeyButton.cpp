/*
 * Turns pointer events and the panel's intro into the shared BeginPress and EndPress pair, where a
 * constant set of steps says what the press does. Sliding onto the bar also bounces it between the
 * two calls.
 */
#include "arrangement_games/kids_music/XylophoneCommonKeyButton.h"

namespace com::Merrowin::KidsMusic {

namespace {
constexpr BaseMusicButton::PressSteps kPress{.checksLock = false, .advancesTutorial = true, .showsNoteEffect = true};
// Differs from a child's press only in leaving the tutorial where it is.
constexpr BaseMusicButton::PressSteps kIntro{.checksLock = false, .advancesTutorial = false, .showsNoteEffect = true};
}  // namespace

void XylophoneCommonKeyButton::OnPointerEnter(engine::PointerEventData& eventData) {
    if (!IsPressing(eventData)) return;
    BeginPress(kPress);
    Bounce(kPressedScale, kRestingScale, kBounceLegSeconds);
    EndPress(kPress);
}

void XylophoneCommonKeyButton::OnPointerClick(engine::PointerEventData&) {
    BeginPress(kPress);
    EndPress(kPress);
}

void XylophoneCommonKeyButton::OnClickButton() {
    BeginPress(kIntro);
    EndPress(kIntro);
}

}  // namespace com::Merrowin::KidsMusic
