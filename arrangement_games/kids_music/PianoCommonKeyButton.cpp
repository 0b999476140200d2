/*
 * Plays and lights a piano key: the clicked sprite goes on between BeginPress and EndPress, and
 * the normal one returns when the pointer leaves or, after OnButtonClick, when a timer fires.
 */
#include "arrangement_games/kids_music/PianoCommonKeyButton.h"

#include "engine/ui/Image.h"

namespace com::Merrowin::KidsMusic {

namespace {
constexpr BaseMusicButton::PressSteps kPress{.checksLock = true, .advancesTutorial = true, .showsNoteEffect = true};
// Unlike kPress, this does not advance the tutorial.
constexpr BaseMusicButton::PressSteps kIntro{.checksLock = true, .advancesTutorial = false, .showsNoteEffect = true};
}  // namespace

void PianoCommonKeyButton::Show(const engine::SpritePtr& sprite) {
    if (auto* image = KeyImage.Get(); image && sprite) image->SetSprite(sprite);
}

void PianoCommonKeyButton::Press() {
    if (!BeginPress(kPress)) return;
    Show(ClickedSprite);
    EndPress(kPress);
}

void PianoCommonKeyButton::OnPointerEnter(engine::PointerEventData& eventData) {
    // Sliding a held pointer across the keys plays each one entered, while plain hovering stays
    // silent.
    if (IsPressing(eventData)) Press();
}

void PianoCommonKeyButton::OnPointerClick(engine::PointerEventData&) { Press(); }

void PianoCommonKeyButton::OnPointerExit(engine::PointerEventData&) { Show(NormalSprite); }

void PianoCommonKeyButton::OnButtonClick() {
    if (!BeginPress(kIntro)) return;
    Show(ClickedSprite);
    Invoke("ReleaseKey", kIntroLitSeconds, [this] { Show(NormalSprite); });
    EndPress(kIntro);
}

}  // namespace com::Merrowin::KidsMusic
