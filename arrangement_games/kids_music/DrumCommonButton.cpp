/*
 * Gives a drum pad two ways to sound, both refused while it is locked: a pointer going down also
 * bounces the pad and advances the tutorial, while OnButtonClick does neither.
 */
#include "arrangement_games/kids_music/DrumCommonButton.h"

namespace com::Merrowin::KidsMusic {

namespace {
constexpr BaseMusicButton::PressSteps kTap{.checksLock = true, .advancesTutorial = true, .showsNoteEffect = true};
constexpr BaseMusicButton::PressSteps kIntro{.checksLock = true, .advancesTutorial = false, .showsNoteEffect = true};
}  // namespace

void DrumCommonButton::OnPointerDown(engine::PointerEventData&) {
    if (!BeginPress(kTap)) return;
    Bounce(kPressedScale, kRestingScale, kBounceLegSeconds);
    EndPress(kTap);
}

void DrumCommonButton::OnButtonClick() {
    if (BeginPress(kIntro)) EndPress(kIntro);
}

}  // namespace com::Merrowin::KidsMusic
