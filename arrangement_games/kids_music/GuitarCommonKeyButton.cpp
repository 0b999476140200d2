/*
 * Makes a guitar string sound and light up. Clicks and pressed pointers entering it go through
 * Press, the panel's intro through OnClick; both change the sprite between BeginPress and
 * EndPress, so a locked string does not light. Leaving the string restores the normal sprite
 * whatever the lock says.
 */
#include "arrangement_games/kids_music/GuitarCommonKeyButton.h"

#include "arrangement_games/kids_music/Guitarmanager.h"
#include "arrangement_games/kids_music/KidsMusicTutorialManager.h"
#include "engine/ui/Image.h"

namespace com::Merrowin::KidsMusic {

namespace {
constexpr BaseMusicButton::PressSteps kPress{.checksLock = true, .advancesTutorial = true, .showsNoteEffect = true};
constexpr BaseMusicButton::PressSteps kIntro{.checksLock = true, .advancesTutorial = false, .showsNoteEffect = true};
}  // namespace

void GuitarCommonKeyButton::Start() {
    if (auto* tutorial = KidsMusicTutorialManager::instance.Get(); tutorial && tutorial->IsTutorialOn())
        tutorial->EnableTutorial();
}

engine::Transform* GuitarCommonKeyButton::NoteEffectParent() const {
    Guitarmanager* guitar = Guitarmanager::Instance.Get();
    engine::Transform* place = guitar ? guitar->keyNotePosition.Get() : nullptr;
    // With no guitar panel registered or no place set, the effect rises from the string itself.
    return place ? place : GetTransform();
}

void GuitarCommonKeyButton::Show(const engine::SpritePtr& sprite) {
    // A missing image or sprite leaves the string's look as it is.
    if (auto* image = KeyImage.Get(); image && sprite) image->SetSprite(sprite);
}

void GuitarCommonKeyButton::Press() {
    if (!BeginPress(kPress)) return;
    Show(ClickedSprite);
    EndPress(kPress);
}

void GuitarCommonKeyButton::OnPointerEnter(engine::PointerEventData& eventData) {
    if (IsPressing(eventData)) Press();
}

void GuitarCommonKeyButton::OnPointerClick(engine::PointerEventData&) { Press(); }

void GuitarCommonKeyButton::OnPointerExit(engine::PointerEventData&) { Show(NormalSprite); }

void GuitarCommonKeyButton::OnClick() {
    if (!BeginPress(kIntro)) return;
    Show(ClickedSprite);
    EndPress(kIntro);
}

}  // namespace com::Merrowin::KidsMusic
