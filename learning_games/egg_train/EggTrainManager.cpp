/*
 * Runs the rounds of the game: it draws three colours, paints wagons and eggs with them, rolls the
 * train in and pops the eggs up one by one. Each landed egg calls back here, and the last one of a
 * stage either schedules new eggs or starts the praise and the next round. currentEggObjects holds
 * the stage in play, while totalEggObjects also keeps the eggs already sitting in wagons so they
 * can be destroyed together. NewGame neither destroys old eggs nor resets CURRENT_STAGE, so both
 * restart paths do that first.
 */
#include "learning_games/egg_train/ColorsTable.h"
#include "learning_games/egg_train/EggTrainManager.h"

#include <algorithm>

#include "activity_framework/finish_screen/FinishUI.h"
#include "activity_framework/finish_screen/Talker.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "learning_games/egg_train/BoogieObject.h"
#include "foundation/cache/FileManager.h"
#include "learning_games/shell/CanvasHelper.h"
#include "learning_games/egg_train/ColorVoices.h"
#include "learning_games/egg_train/EggObject.h"
#include "learning_games/egg_train/VehicleMoveManager.h"
#include "learning_games/shell/CanvasDrag.h"
#include "learning_games/shell/ParticleManagers.h"
#include "services/ads/BRMAdsHandler.h"
#include "ui/audio/AudioComponentData.h"
#include "ui/audio/AudioController.h"

namespace {

using Data = ColorsTable;

// The engine's colour equality.
bool SameColour(engine::Color a, engine::Color b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    // The squared distance must stay under 1e-10, so colours count as equal only when less than
    // 0.00001 apart; a gap of 0.01 in one channel gives 0.0001 and fails.
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

// Scale 0 hides an egg that already exists and is paired, until PickItem grows it.
void SetScale(const engine::Ref<EggObject>& egg, float scale) {
    if (egg) egg->GetTransform()->SetLocalScale({scale, scale, scale});
}

}  // namespace

EggTrainManager::EggTrainManager() : round_(ColorsTable::kProfile) {}

void EggTrainManager::Trigger(const std::string& tag) {
    if (audioController) audioController->TriggerAudio(tag);
}

void EggTrainManager::EmitEffect(const char* tag, engine::Vector3 at) {
    if (ParticleManagers* effects = ParticleManagers::Instance()) effects->EmitParticle(tag, at, 100.0f);
}

void EggTrainManager::OnEnable() {
    round_.LogEntry();
    engine::Ref<EggTrainManager> self(this);
    if (audioController) {
        audioController->TriggerAudio("colorsorting", [self] {
            if (self) self->Trigger("sorting");
        });
    }
    instance = this;
    // A default-built mt19937 starts from one fixed seed, which would repeat the same shuffles; it
    // has to be seeded before the first Randomize.
    random.seed(static_cast<std::uint32_t>(engine::Random::Range(0, 1 << 30)));
    totalEggObjects.clear();
    currentEggObjects = {};
    // The shuffled copy must be ready before NewGame, which draws its colours from it. totalColors
    // keeps its order, because the voices are matched to it by index.
    randomizedColors = totalColors;
    Randomize(std::span<ColorObject>(randomizedColors));
    NewGame();
    round_.RequestBanner();
    FetchVoices();
}

void EggTrainManager::FetchVoices() {
    auto* files = FileManager::Instance();
    if (!files || totalColors.empty()) return;
    std::vector<std::string> urls;
    // The URLs follow the order of totalColors, and the callback uses the position of each clip as
    // the palette index, so that order must not change during the load. Each colour needs a clip
    // already, since its name makes the URL.
    for (const ColorObject& colour : totalColors) urls.push_back(ColorVoices::VoiceUrl(colour.audioClip->Name()));
    engine::Ref<EggTrainManager> self(this);
    files->GetAudio(
        [self](const std::optional<std::vector<FileManager::Clip>>& clips) {
            if (!self || !clips) return;
            for (std::size_t i = 0; i < clips->size(); ++i) self->SetColourVoice(i, (*clips)[i]);
        },
        this,
        [](EFailureReason, const std::string& text) { engine::Log::AppInfo("the colour names stay chimes: " + text); },
        {}, true, std::move(urls));
}

// The new clip takes over the old one's name, because PopUpSequence uses that name as a sound tag.
// A null or empty voice, or an index past the palette, leaves the current clip in use.
void EggTrainManager::SetColourVoice(std::size_t index, std::shared_ptr<const engine::AudioClip> voice) {
    if (index >= totalColors.size() || !voice || voice->IsEmpty()) return;
    // Kept as a copy, not a reference: the first loop overwrites this very entry, and a reference
    // would then compare the remaining holders with the new clip and miss them.
    const std::shared_ptr<const engine::AudioClip> old = totalColors[index].audioClip;
    // Named after the colour, which is also its sound tag.
    auto named =
        engine::AudioClip::FromPcm(old->Name(), voice->Samples(), engine::AudioClip::kChannels, voice->SampleRate());
    // Holders are found by pointer, not by name, so two colours sharing one clip object would both
    // be changed.
    auto swap = [&old, &named](std::shared_ptr<const engine::AudioClip>& clip) {
        if (clip == old) clip = named;
    };
    for (auto* list : {&totalColors, &randomizedColors, &currentColors}) {
        for (ColorObject& colour : *list) swap(colour.audioClip);
    }
    for (const auto& wagon : boogieObjects) {
        if (wagon) swap(wagon->clip);
    }
    for (const auto& egg : totalEggObjects) {
        if (egg) swap(egg->clip);
    }
    if (audioController && audioController->audioData) {
        // The data is copied, changed and put back, so others holding the old object don't see it
        // change.
        auto data = std::make_shared<AudioComponentData>(*audioController->audioData);
        for (AudioComponent& record : data->audioFiles) swap(record.ClipToPlay);
        audioController->audioData = data;
    }
}

// Stopping the coroutines and invokes keeps a waiting pop-up, stage or win step from running on
// eggs that were just destroyed.
void EggTrainManager::OnDisable() {
    if (auto* ads = Assets::BRMAds::BRMAdsHandler::Instance()) ads->HideBanner();
    HideHelper();
    for (const auto& egg : currentEggObjects) SetScale(egg, 0);
    DestroyEggs();
    StopAllCoroutines();
    CancelInvoke();
    if (vehicleMoveManager) vehicleMoveManager->ToggleTrainMovement(TRAINPOS::OUTOFSCREEN);
}

void EggTrainManager::DestroyEggs() {
    // Settled eggs have moved from their panels to the wagons, so this list is what still reaches
    // them.
    for (const auto& egg : totalEggObjects) {
        if (egg) engine::Object::Destroy(egg->GetGameObject());
    }
    totalEggObjects.clear();
    currentEggObjects = {};
}

// The names must match those given to Invoke in OnEggReachedBoogie.
bool EggTrainManager::WinPending() const { return IsInvoking("Cheer") || IsInvoking("ShowInterstitial"); }

void EggTrainManager::NewGame() {
    if (vehicleMoveManager) vehicleMoveManager->ToggleTrainMovement(TRAINPOS::DEFAULT);
    DrawColours();
    // Wagons and eggs each shuffle their own copy of the same three colours, so their orders are
    // independent but each colour has a partner on both sides.
    std::vector<ColorObject> wagons = currentColors;
    Randomize(std::span<ColorObject>(wagons));
    for (std::size_t i = 0; i < boogieObjects.size() && i < wagons.size(); ++i) {
        if (boogieObjects[i]) boogieObjects[i]->SetColor(wagons[i].color, wagons[i].audioClip);
    }
    CreateEggs();
    ColourEggs();
    PairEggs();
    for (const auto& egg : currentEggObjects) SetScale(egg, 0);
    HideHelper();
    if (!vehicleMoveManager) return;
    engine::Ref<EggTrainManager> self(this);
    vehicleMoveManager->ToggleTrainMovement(TRAINPOS::INSCREEN, [self] {
        // The train takes seconds to arrive, and by then the manager may be gone or disabled.
        if (!self || !self->IsActiveAndEnabled()) return;
        self->StartCoroutine(self->PopUpSequence());
        self->ShowHelper();
    });
}

// Draws without putting back, so colours don't return until the pool runs short: six colours serve
// two games and the third refills. A leftover of one or two is dropped by the refill. totalColors
// needs at least three entries, or the copy would run past its end.
void EggTrainManager::DrawColours() {
    if (randomizedColors.size() < std::size_t(TOTAL_EGGS)) {
        randomizedColors = totalColors;
        Randomize(std::span<ColorObject>(randomizedColors));
    }
    currentColors.assign(randomizedColors.begin(), randomizedColors.begin() + TOTAL_EGGS);
    randomizedColors.erase(randomizedColors.begin(), randomizedColors.begin() + TOTAL_EGGS);
}

void EggTrainManager::CreateEggs() {
    if (!eggObjectPrefab) return;
    engine::GameObject* original = eggObjectPrefab->GetGameObject();
    // Switched on while copying so that the copies start active, then hidden again.
    original->SetActive(true);
    for (int i = 0; i < TOTAL_EGGS && i < int(eggObjectPanel.size()); ++i) {
        engine::GameObject* copy = engine::Instantiate(original, eggObjectPanel[std::size_t(i)].Get());
        copy->GetTransform()->SetLocalPosition({0, 0, 0});
        auto* egg = copy->GetComponent<EggObject>();
        currentEggObjects[std::size_t(i)] = egg;
        totalEggObjects.emplace_back(egg);
    }
    original->SetActive(false);
}

// Colour and clip come from the same entry, so an egg says the colour it shows. PairEggs matches
// by that colour and must come afterwards.
void EggTrainManager::ColourEggs() {
    std::vector<ColorObject> colours = currentColors;
    Randomize(std::span<ColorObject>(colours));
    for (std::size_t i = 0; i < currentEggObjects.size() && i < colours.size(); ++i) {
        if (!currentEggObjects[i]) continue;
        currentEggObjects[i]->SetColor(colours[i].color);
        currentEggObjects[i]->SetAudio(colours[i].audioClip);
    }
}

void EggTrainManager::PairEggs() {
    RandomizeObjects();
    for (std::size_t w = 0; w < boogieObjects.size(); ++w) {
        BoogieObject* wagon = boogieObjects[w].Get();
        if (!wagon) continue;
        for (const auto& egg : currentEggObjects) {
            if (!egg || !SameColour(egg->currentColor, wagon->currentColor)) continue;
            egg->SetParentManager(this);
            // The stage number is the slot index, so the first stage fills slot 0 of each wagon
            // and the third fills slot 2.
            egg->SetTarget(wagon, CURRENT_STAGE);
            // Each match overwrites the last, so the helper ends up showing the final pair found.
            if (helper) {
                helper->currentTransform = egg->GetTransform();
                helper->targetTransform = wagon->eggDropTransform;
            }
        }
        if (w < currentEggObjects.size() && currentEggObjects[w]) {
            currentEggObjects[w]->GetTransform()->SetSiblingIndex(int(w));
        }
    }
}

// Only the references are shuffled; the eggs stay in their panels. What changes is the order in
// which they pop up, not their places in the row.
void EggTrainManager::RandomizeObjects() {
    Randomize(std::span<engine::Ref<EggObject>>(currentEggObjects));
    for (std::size_t i = 0; i < currentEggObjects.size(); ++i) {
        if (currentEggObjects[i]) currentEggObjects[i]->GetTransform()->SetSiblingIndex(int(i));
    }
}

void EggTrainManager::ResizeAllEggObjects() {
    for (const auto& egg : currentEggObjects) {
        if (egg) egg->ResizeEggObject();
    }
}

// The eggs appear at 0.1, 0.85 and 1.6 s, and the next button at 2.6 s. A missing egg is skipped
// but its gap still passes.
engine::Routine EggTrainManager::PopUpSequence() {
    co_await engine::Wait::Seconds(Data::kPopUpDelay);
    for (int i = 0; i < TOTAL_EGGS; ++i) {
        if (i > 0) co_await engine::Wait::Seconds(Data::kEggGap);
        EggObject* egg = currentEggObjects[std::size_t(i)].Get();
        if (!egg) continue;
        if (egg->clip) Trigger(egg->clip->Name());
        PickItem(egg);
    }
    co_await engine::Wait::Seconds(Data::kNextButtonDelay);
    if (nextButton) nextButton->SetActive(true);
}

void EggTrainManager::PickItem(EggObject* egg) {
    if (!egg) return;
    Trigger("OnClick");
    EmitEffect(kPopTag, egg->GetTransform()->Position());
    engine::Transform* t = egg->GetTransform();
    t->SetLocalScale({0, 0, 0});
    engine::TransformTweens::Scale(t, 1.0f, Data::kEggGrowSeconds).SetTarget(t);
}

// hasShownBefore lets the hint appear only for the first train to arrive; later games go without
// it.
void EggTrainManager::ShowHelper() {
    if (hasShownBefore || !helper) return;
    hasShownBefore = true;
    helper->GetGameObject()->SetActive(true);
    helper->ShowHelper(true);
}

void EggTrainManager::HideHelper() {
    if (helper) helper->GetGameObject()->SetActive(false);
}

// A missing egg counts as not settled. The third full stage raises CURRENT_STAGE to 3 and starts
// the win: praise at once, stars and departure after 1 s, the interstitial after 3.8 s.
void EggTrainManager::OnEggReachedBoogie() {
    HideHelper();
    if (nextButton) nextButton->SetActive(false);
    const bool allSettled =
        std::all_of(currentEggObjects.begin(), currentEggObjects.end(),
                    [](const engine::Ref<EggObject>& egg) { return egg && egg->hasReachedDestination; });
    if (!allSettled) return;
    ++CURRENT_STAGE;
    if (CURRENT_STAGE < TOTAL_STAGES) {
        Invoke("NextStage", Data::kStageDelay, [this] {
            // The colours aren't drawn again here, because the wagons keep theirs for all three
            // stages.
            CreateEggs();
            for (const auto& egg : currentEggObjects) SetScale(egg, 0);
            ColourEggs();
            PairEggs();
            StartCoroutine(PopUpSequence());
        });
        return;
    }
    if (auto* talker = Talker::Instance()) talker->PlayRandomCorrectSound();
    Invoke("Cheer", Data::kCheerDelay, [this] {
        Trigger("Cheer");
        if (FinishUI* finish = FinishUI::Instance()) finish->ShowFinishStars(nullptr, false, LearningRound::kStars);
        if (vehicleMoveManager) {
            vehicleMoveManager->ToggleTrainMovement(TRAINPOS::OUTOFSCREEN);
            vehicleMoveManager->TrainSmokeEffectsStop();
        }
    });
    Invoke("ShowInterstitial", Data::kInterstitialDelay, [this] {
        engine::Ref<EggTrainManager> self(this);
        round_.NextAfterInterstitial(
            [self] {
                if (!self) return;
                self->DestroyEggs();
                // Has to precede NewGame: a stage of 3 lies outside a wagon's three slots, so the
                // new eggs would get no place to land.
                self->CURRENT_STAGE = 0;
                self->NewGame();
            },
            true);
    });
}

void EggTrainManager::WinSequence() {
    DestroyEggs();
    CURRENT_STAGE = 0;
    NewGame();
}

void EggTrainManager::OnClickNextGame() {
    if (nextButton) nextButton->SetActive(false);
    if (vehicleMoveManager) vehicleMoveManager->TrainSmokeEffectsStop();
    StopAllCoroutines();
    // A stage still waiting would otherwise add a second set of eggs to the new game.
    CancelInvoke("NextStage");
    WinSequence();
}
