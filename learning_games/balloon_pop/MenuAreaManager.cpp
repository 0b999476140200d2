/*
 * Runs the scene from its opening panorama to the game area and back. Timed calls set up at the
 * start lead to a letters game unless a category is chosen first. A category click goes through
 * the round's interstitial step, then a short opening delay, before the balloon manager gets the
 * chosen type. One flag allows a single opening at a time, while another records that a choice was
 * made and stops the automatic letters game.
 */
#include "learning_games/balloon_pop/MenuAreaManager.h"

#include "engine/app/Application.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTweens.h"
#include "learning_games/balloon_pop/BalloonManager.h"
#include "learning_games/balloon_pop/BalloonMenuItem.h"

namespace {
using Data = BalloonPopTable;
}

// Timeline: the first clip at 0 s, the second at 2 s, the pan from 0 to 8 s, the game area at 10 s
// and the letters at 12.5 s.
void MenuAreaManager::Start() {
    if (auto* app = engine::Application::Current()) app->SetMultiTouchEnabled(false);
    PlayClip(0, AudioClipList);
    Invoke("SecondIntro", Data::kIntroGap, [this] {
        PlayClip(1, AudioClipList);
        isSceneOpen = false;
    });
    round.LogEntry();
    round.AddBackHandler(this, [this] { BackToMenu(); });
    round.StopMenuMusic();
    if (engine::ScrollRect* scroll = Scroll.Get()) {
        // Put at 1 first, so the pan covers the full width down to 0 wherever the scroll stood.
        scroll->SetHorizontalNormalizedPosition(1.0f);
        engine::UiTweens::HorizontalNormalizedPosition(scroll, 0.0f, Data::kPanSeconds);
    }
    Invoke("ShowGame", Data::kPanSeconds + Data::kAfterPan, [this] {
        // A category the child chose during the panorama is already playing: the letters wait.
        if (categoryChosen_) return;
        ShowGame();
        Invoke("FirstGame", Data::kBeforeFirstGame, [this] {
            // Tested again because a choice can also arrive during the 2.5 s after the game area
            // appears.
            if (categoryChosen_) return;
            if (BalloonManager* manager = balloonManager.Get()) manager->InitGame(ItemType::ALPHABET);
        });
    });
}

// The back handler captures this object's raw pointer, so it must not outlive it.
void MenuAreaManager::OnDestroy() { round.RemoveBackHandler(); }

void MenuAreaManager::ShowGame() {
    if (menuArea) menuArea->SetActive(false);
    if (gameArea) gameArea->SetActive(true);
    // Music already playing is left alone, so opening another category does not restart the track.
    if (engine::AudioSource* music = BalloonPopBGMusic.Get(); music && !music->IsPlaying()) music->Play();
}

void MenuAreaManager::PlayClip(std::size_t index, const std::vector<std::shared_ptr<const engine::AudioClip>>& clips) {
    engine::AudioSource* source = audioSource.Get();
    // A missing clip returns before Stop, so whatever is sounding carries on.
    if (!source || index >= clips.size() || !clips[index]) return;
    source->Stop();
    source->SetClip(clips[index]);
    source->Play();
}

void MenuAreaManager::SetCategoriesInteractable(bool on) {
    for (auto& button : CategoryButtons) {
        if (button) button->SetInteractable(on);
    }
}

void MenuAreaManager::PlayButtonClickSound() {
    if (engine::AudioSource* click = ButtonClickAudio.Get()) click->Play();
    // Also locks the category buttons; OnItemClicked schedules their release.
    SetCategoriesInteractable(false);
}

void MenuAreaManager::OnItemClicked(BalloonMenuItem* item) {
    if (!item) return;
    PlayButtonClickSound();
    // ALPHABET 0, NUMBER 1, COLOR 2, FRUIT 3, VEGETABLE 4, VEHICLE 5.
    constexpr ItemType kClipOrder[] = {ItemType::ALPHABET, ItemType::NUMBER,    ItemType::COLOR,
                                       ItemType::FRUIT,    ItemType::VEGETABLE, ItemType::VEHICLE};
    // The enum value cannot serve as the clip index: FRUIT is 5 in ItemType but its clip is 3.
    for (std::size_t i = 0; i < std::size(kClipOrder); ++i) {
        if (kClipOrder[i] == item->itemType) PlayClip(i, CategoryAudios);
    }
    if (BalloonManager* manager = balloonManager.Get()) {
        manager->DestroyAllObjects();
        manager->PlayTutAnim();
    }
    // The callback may run later, so both objects are held by Ref and checked then, not captured
    // as raw pointers.
    engine::Ref<MenuAreaManager> self(this);
    engine::Ref<BalloonMenuItem> chosen(item);
    round.NextAfterInterstitial(
        [self, chosen] {
            if (!self) return;
            self->OpenGameScene(chosen.Get());
            // Scheduled even when OpenGameScene returns early, so the buttons do not stay locked.
            self->Invoke("CategoriesBack", Data::kOpenCategorySeconds, [self] {
                if (self) self->SetCategoriesInteractable(true);
            });
        },
        false);
}

void MenuAreaManager::OpenGameScene(BalloonMenuItem* item) {
    if (hasClicked || !item) return;
    hasClicked = true;
    // Nothing here resets this, so one choice cancels the automatic letters game for the rest of
    // the scene.
    categoryChosen_ = true;
    engine::Transform* t = item->GetTransform();
    engine::TransformTweens::Scale(t, 0.0f, Data::kItemScaleSeconds).SetTarget(t);
    BalloonManager* manager = balloonManager.Get();
    if (manager && manager->RandomizeCagedAnimal) {
        engine::Object::Destroy(manager->RandomizeCagedAnimal.Get());
        manager->RandomizeCagedAnimal = nullptr;
    }
    if (manager && manager->optionAreaGroup) manager->optionAreaGroup->SetAlpha(0);
    engine::Ref<BalloonMenuItem> chosen(item);
    // If the item is gone after the 2 s, no new game starts, but hasClicked is still released for
    // the next choice.
    Invoke("OpenGame", Data::kOpenCategorySeconds, [this, chosen] {
        ShowGame();
        if (BalloonManager* m = balloonManager.Get(); m && chosen) m->InitGame(chosen->itemType);
        hasClicked = false;
        if (chosen) {
            engine::Transform* at = chosen->GetTransform();
            // Undoes the shrink to 0, so the card is full size when the menu area shows again.
            engine::TransformTweens::Scale(at, 1.0f, Data::kItemScaleSeconds).SetTarget(at);
        }
    });
}

void MenuAreaManager::OnBackButtonClicked() {
    // With the game area showing, back returns to the categories; otherwise it leaves the
    // activity.
    if (!gameArea || !gameArea->ActiveSelf()) {
        BackToMenu();
        return;
    }
    if (BalloonManager* manager = balloonManager.Get()) manager->DestroyAllObjects();
    gameArea->SetActive(false);
    if (menuArea) menuArea->SetActive(true);
    hasClicked = false;
}

void MenuAreaManager::BackToMenu() {
    PlayButtonClickSound();
    round.Leave();
}
