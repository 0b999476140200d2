#include "learning_games/jigsaw/PuzzleActivityManager.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "activity_framework/finish_screen/Talker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTweens.h"
#include "foundation/extensions/ComponentExtensions.h"
#include "foundation/progress/PerformanceManager.h"
#include "foundation/state/LocalDataManager.h"
#include "learning_games/jigsaw/CanvasDragPuzzle.h"
#include "learning_games/shell/Randomize.h"
#include "main_menu/FerrisWheelController.h"
#include "ui/audio/AudioController.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/panels/UIPanel.h"
#include "ui/particles/ParticleController.h"
#include "ui/scene_loading/UISceneLoader.h"
#include "ui/scrolling/UIScrollable.h"

namespace {

using Table = PuzzleActivityTable;
constexpr const char* kLog = "PuzzleActivity: ";

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

// "#RRGGBB".
engine::Color HtmlColor(const char* text) {
    auto byte = [text](int at) {
        return static_cast<float>(HexDigit(text[at]) * 16 + HexDigit(text[at + 1])) / 255.0f;
    };
    return {byte(1), byte(3), byte(5), 1};
}

std::vector<engine::GameObject*> FirstLevel(engine::GameObject* object) {
    return object ? ComponentExtensions::GetFirstLevelChildren(object) : std::vector<engine::GameObject*>{};
}

bool FromActivitySelection() {
    auto* loader = UISceneLoader::Instance();
    return loader && loader->PreviousSceneName == LearningRound::ActivitySelectionScene();
}

}  // namespace

void PuzzleActivityManager::Awake() {
    if (!finishRound) {
        finishRound = [this](std::function<void()> next) { round_.FinishRound(std::move(next)); };
    }
}

void PuzzleActivityManager::OnEnable() {
    round_.LogEntry();
    if (FromActivitySelection()) Trigger(Table::kIntroTag);
    CanvasDragPuzzle::OnDropSuccess.Add(this, &PuzzleActivityManager::OnPiecePlaced);
    CanvasDragPuzzle::OnDropFailed.Add(this, &PuzzleActivityManager::PlayDropFailure);
    round_.AddBackHandler(this, [this] { OnClickBackButton(); });
    round_.RequestBanner();
}

void PuzzleActivityManager::OnDisable() {
    CanvasDragPuzzle::OnDropSuccess.Clear();
    CanvasDragPuzzle::OnDropFailed.Remove(this, &PuzzleActivityManager::PlayDropFailure);
    round_.RemoveBackHandler();
}

void PuzzleActivityManager::Start() {
    // Without the catalogue the pictures still play; only their names stay silent.
    if (!Config) engine::Log::Error(std::string(kLog) + "no built-in catalogue; the pictures' names stay silent");
    GeneratePuzzleGallery();
    if (PuzzleGallery) PuzzleGallery->ActivatePanel(false);
    if (auto* loader = UISceneLoader::Instance()) {
        loader->Safestop();
        loader->DelayStopLoader();
    }
    Invoke("DelayForAutoscroll", Table::kAutoScrollDelay, [this] {
        if (!FromActivitySelection() || !PuzzlesContainer) return;
        engine::ScrollRect* scroll = PuzzlesContainer->GetScrollable();
        if (!scroll) return;
        scroll->SetHorizontalNormalizedPosition(1);
        if (auto* sounds = MerrowinAudioController::Instance()) sounds->PlayAutoScrollSound();
        engine::UiTweens::HorizontalNormalizedPosition(scroll, 0, Table::kAutoScrollSeconds);
    });
}

void PuzzleActivityManager::Trigger(const std::string& tag) {
    if (!AudController) {
        if (engine::GameObject* found = engine::GameObject::Find("AudioController"))
            AudController = found->GetComponent<AudioController>();
    }
    if (AudioController* sounds = AudController.Get()) sounds->TriggerAudio(tag);
}

bool PuzzleActivityManager::PictureExists(int index) const {
    const auto& pictures = puzzleData.puzzleImages;
    return index >= 0 && index < static_cast<int>(pictures.size()) && pictures[static_cast<std::size_t>(index)];
}

void PuzzleActivityManager::GeneratePuzzleGallery() {
    if (ScatteredObjectContainer) ComponentExtensions::DestroyChildren(ScatteredObjectContainer->GetGameObject());
    UIScrollable* gallery = PuzzlesContainer.Get();
    if (!gallery) {
        engine::Log::Error(std::string(kLog) + "no gallery list");
        return;
    }
    gallery->SetPrefab(PuzzleGalleryPrefab.Get())
        .SetData(puzzleData.puzzleImages)
        .SetFunction([this](const std::any& data, int index, engine::GameObject* tile) {
            const auto& pictures = std::any_cast<const std::vector<engine::SpritePtr>&>(data);
            const engine::SpritePtr& picture = pictures.at(static_cast<std::size_t>(index));
            if (!picture) {
                // A picture the art could not make is left out of the gallery, not shown blank.
                engine::Log::Error(std::string(kLog) + "picture " + std::to_string(index) + " is missing; left out");
                tile->SetActive(false);
                return;
            }
            const std::vector<engine::GameObject*> parts = FirstLevel(tile);
            if (parts.size() >= 3) {
                if (auto* accent = parts[1]->GetComponent<engine::Image>())
                    accent->SetColor(HtmlColor(Table::kAccentColors[0]));
                if (auto* frame = parts[2]->GetComponent<engine::Image>(); frame && !puzzleData.colors.empty()) {
                    std::uniform_int_distribution<std::size_t> pick(0, puzzleData.colors.size() - 1);
                    frame->SetColor(puzzleData.colors[pick(generator_)]);
                }
                for (engine::GameObject* inner : FirstLevel(parts[2])) {
                    if (auto* thumbnail = inner->GetComponent<engine::Image>()) thumbnail->SetSprite(picture);
                }
            }
            DailyPuzzle(index, tile);
        });
    gallery->Initialize();
    // The content runs from the viewport's left edge over its whole height, as wide as the tiles it holds.
    if (engine::ScrollRect* scroll = gallery->GetScrollable(); scroll && scroll->Content()) {
        engine::RectTransform* content = scroll->Content();
        const auto* layout = content->GetGameObject()->GetComponent<engine::HorizontalLayoutGroup>();
        const auto* tile = engine::RectTransform::Of(PuzzleGalleryPrefab.Get());
        const float step = (tile ? tile->SizeDelta().x : 0) + (layout ? layout->Spacing() : 0);
        content->SetAnchors({0, 0}, {0, 1});
        content->SetPivot({0, 0.5f});
        content->SetSizeDelta({step * static_cast<float>(puzzleData.puzzleImages.size()), 0});
        content->SetAnchoredPosition({0, 0});
    }
}

void PuzzleActivityManager::DailyPuzzle(int index, engine::GameObject* tile) {
    auto* button = tile ? tile->GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    button->OnClick().Clear();
    button->OnClick().Add([this, index] {
        ParticleController* particles = ParticleController::Instance();
        if (particles && particles->_isParticlesEmitted) return;
        Trigger(Table::kClickTag);
        if (!particles) {
            DisplayPuzzle(index);
            return;
        }
        particles->OnClickSubCategory([self = engine::Ref<PuzzleActivityManager>(this), index] {
            if (self) self->DisplayPuzzle(index);
        });
    });
}

void PuzzleActivityManager::DisplayPuzzle(int index) {
    const int count = static_cast<int>(puzzleData.puzzleImages.size());
    if (index < 0) index = count - 1;
    if (index >= count) index = 0;
    // A missing picture is passed over for the next one that exists.
    int found = -1;
    for (int step = 0; step < count && found < 0; ++step) {
        if (PictureExists((index + step) % count)) found = (index + step) % count;
    }
    CurrentPuzzlePieces = puzzleData.PickRandomPuzzle(generator_);
    if (found < 0 || !CurrentPuzzlePieces) {
        engine::Log::Error(std::string(kLog) + (found < 0 ? "no picture to open" : "no piece set"));
        return;
    }
    if (found != index)
        engine::Log::Error(std::string(kLog) + "picture " + std::to_string(index) + " is missing; opening " +
                           std::to_string(found));
    CurrentIndex = found;

    if (auto* performance = PerformanceManager::Instance()) performance->IncrementAttempts(1);
    if (auto* data = LocalDataManager::Instance()) data->SaveData().IncrementCurrentActivitySession();
    if (PuzzleGallery) PuzzleGallery->DeactivatePanel(false);
    if (PuzzleActivityContainer) ComponentExtensions::DestroyChildren(PuzzleActivityContainer->GetGameObject());
    if (ScatteredObjectContainer) ComponentExtensions::DestroyChildren(ScatteredObjectContainer->GetGameObject());
    targetObjects.clear();
    childObj.clear();
    ++board_;
    celebrating_ = false;
    if (completing_) StopCoroutine(completion_);
    completing_ = false;
    if (ScatteredObjectContainer) ScatteredObjectContainer->GetTransform()->SetLocalScale({1, 1, 1});

    const engine::SpritePtr& picture = puzzleData.puzzleImages[static_cast<std::size_t>(CurrentIndex)];
    if (PuzzlePieceImageContainer) PuzzlePieceImageContainer->SetSprite(picture);
    MakePuzzleHolder();
    MakePuzzlePieces();
    PiecesLeftToComplete = static_cast<int>(childObj.size());

    CancelInvoke("RandomPuzzlePiecesPos");
    CancelInvoke("SetTargetPos");
    Invoke("RandomPuzzlePiecesPos", Table::kScatterDelay, [this] { RandomPuzzlePiecesPos(); });
    Invoke("SetTargetPos", Table::kTargetDelay, [this] { SetTargetPos(); });

    InitPreviewAnim();
    if (engine::Image* preview = PreviewImage.Get()) {
        preview->SetSprite(picture);
        preview->SetColor(preview->GetColor().WithAlpha(0));
        engine::UiTweens::Fade(preview, 1, 1.0);
        std::uniform_int_distribution<int>(0, 1)(generator_) ? Wobble() : Rock();
    }
    if (PuzzleActivity) PuzzleActivity->ActivatePanel(false);
    boardOpen_ = true;
    if (engine::Transform* markers = RandomPositionContainer.Get();
        markers && !markers->GetGameObject()->ActiveInHierarchy())
        markers->GetGameObject()->SetActive(true);
}

void PuzzleActivityManager::MakePuzzleHolder() {
    engine::GameObject* slots = CurrentPuzzlePieces->Instantiate(PuzzleActivityContainer.Get());
    if (!slots) return;
    slots->SetName("Slots");
    int n = 0;
    for (engine::GameObject* slot : FirstLevel(slots)) {
        slot->SetName("Slot" + std::to_string(n++));
        if (auto* image = slot->GetComponent<engine::Image>()) {
            image->SetRaycastTarget(true);
            image->SetAlphaHitTestMinimumThreshold(0.5f);
            image->SetColor(Table::kSlot);
        }
        targetObjects.emplace_back(slot);
    }
}

void PuzzleActivityManager::MakePuzzlePieces() {
    engine::GameObject* set = CurrentPuzzlePieces->Instantiate(PuzzleActivityContainer.Get());
    if (!set) return;
    std::uniform_int_distribution<std::size_t> pickColour(0, Table::kPieceColors.size() - 1);
    const engine::Color colour = HtmlColor(Table::kPieceColors[pickColour(generator_)]);
    const std::vector<engine::GameObject*> pieces = FirstLevel(set);
    for (engine::GameObject* piece : pieces) {
        piece->AddComponent<engine::Mask>()->SetShowMaskGraphic(true);
        auto* drag = piece->AddComponent<CanvasDragPuzzle>();
        drag->parentCanvas = parentCanvas;
        drag->rectTransform = engine::RectTransform::Of(piece);
        drag->range = Table::kSnapRange;
        childObj.emplace_back(piece);
        if (auto* image = piece->GetComponent<engine::Image>()) {
            image->SetColor(colour);
            image->SetRaycastTarget(true);
            // Only the piece itself takes the finger: the clear corners of its rectangle must not steal
            // a press from the piece beneath.
            image->SetAlphaHitTestMinimumThreshold(0.5f);
        }
        // The whole picture, where the board shows it, carried by the piece and clipped to its shape.
        if (PuzzlePieceImageContainer) {
            engine::GameObject* copy = ComponentExtensions::AddChild(PuzzleActivityContainer->GetGameObject(),
                                                                     PuzzlePieceImageContainer->GetGameObject());
            if (copy) {
                copy->SetName("Picture");
                if (auto* rect = engine::RectTransform::Of(copy)) rect->SetAnchoredPosition({0, 0});
                if (auto* image = copy->GetComponent<engine::Image>()) image->SetRaycastTarget(false);
                copy->GetTransform()->SetParent(piece->GetTransform(), true);
            }
        }
        // The outline above the picture.
        for (engine::GameObject* part : FirstLevel(piece)) {
            if (part->Name() == "Rim") part->GetTransform()->SetAsLastSibling();
        }
    }

    std::vector<engine::Vector3> places;
    if (RandomPositionContainer) {
        for (engine::GameObject* marker : ComponentExtensions::GetAllChildren(RandomPositionContainer->GetGameObject()))
            places.push_back(marker->GetTransform()->Position());
    }
    for (engine::GameObject* piece : pieces) {
        engine::Transform* at = piece->GetTransform();
        if (ScatteredObjectContainer) at->SetParent(ScatteredObjectContainer->GetTransform(), true);
        if (!places.empty()) {
            std::uniform_int_distribution<std::size_t> pick(0, places.size() - 1);
            const std::size_t chosen = pick(generator_);
            at->SetPosition(places[chosen]);
            places.erase(places.begin() + static_cast<std::ptrdiff_t>(chosen));
        }
        if (ScatteredObjectContainer)
            ComponentExtensions::PutChildInsideParent(engine::RectTransform::Of(piece), ScatteredObjectContainer.Get());
    }
    engine::Object::Destroy(set);
}

void PuzzleActivityManager::RandomPuzzlePiecesPos() {
    if (!ScatteredObjectContainer) return;
    std::vector<engine::Ref<engine::Transform>> order = numbers;
    Randomize(order, generator_);
    std::erase_if(order, [](const engine::Ref<engine::Transform>& marker) { return !marker; });
    const std::vector<engine::GameObject*> loose = FirstLevel(ScatteredObjectContainer->GetGameObject());
    std::vector<engine::Vector3> taken;
    for (std::size_t i = 0; i < loose.size() && !order.empty(); ++i) {
        // The next marker in the shuffled order that leaves this piece clear of those already laid, where
        // there is one, so a few big pieces do not end up in one pile.
        const engine::RectTransform* rect = engine::RectTransform::Of(loose[i]);
        const float clear =
            rect ? std::max(rect->Size().x, rect->Size().y) * 0.7f * loose[i]->GetTransform()->LossyScale().x : 0;
        auto free = std::find_if(order.begin(), order.end(), [&](const engine::Ref<engine::Transform>& marker) {
            const engine::Vector3 p = marker->Position();
            return std::all_of(taken.begin(), taken.end(),
                               [&](const engine::Vector3& q) { return std::hypot(p.x - q.x, p.y - q.y) >= clear; });
        });
        if (free == order.end()) free = order.begin();
        const engine::Vector3 at = (*free)->Position();
        order.erase(free);
        taken.push_back(at);
        engine::Transform* piece = loose[i]->GetTransform();
        piece->SetPosition({at.x, at.y, 0});
        // Whole on the screen, however wide the piece.
        ComponentExtensions::PutChildInsideParent(engine::RectTransform::Of(loose[i]), ScatteredObjectContainer.Get());
        const engine::Vector3 home = piece->Position();
        if (auto* drag = loose[i]->GetComponent<CanvasDragPuzzle>()) drag->setpos({home.x, home.y});
    }
}

void PuzzleActivityManager::SetTargetPos() {
    for (std::size_t i = 0; i < targetObjects.size() && i < childObj.size(); ++i) {
        engine::GameObject* piece = childObj[i].Get();
        engine::GameObject* slot = targetObjects[i].Get();
        auto* drag = piece ? piece->GetComponent<CanvasDragPuzzle>() : nullptr;
        if (drag && slot) drag->targetTransform = slot->GetTransform();
    }
}

void PuzzleActivityManager::InitPreviewAnim() {
    engine::Image* preview = PreviewImage.Get();
    if (!preview) return;
    engine::Transform* at = preview->GetTransform();
    engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(at));
    at->SetLocalScale({1, 1, 1});
    at->SetLocalEulerAngles({});
}

// The wobble and the rock take turns for as long as the board is open.
void PuzzleActivityManager::Wobble() {
    engine::Image* preview = PreviewImage.Get();
    if (!preview) return;
    const int times = std::uniform_int_distribution<int>(1, 2)(generator_);
    engine::TransformTweens::PunchScale(preview->GetTransform(), {0.1f, 0.1f, 0.1f}, 1.0, 1, 0.5f)
        .SetEase(engine::Ease::InSine)
        .SetLoops(times)
        .OnComplete([this] { Rock(); });
}

void PuzzleActivityManager::Rock() {
    engine::Image* preview = PreviewImage.Get();
    if (!preview) return;
    constexpr int kTimes[] = {1, 2, 4};
    const int times = kTimes[std::uniform_int_distribution<int>(0, 2)(generator_)];
    engine::TransformTweens::PunchRotation(preview->GetTransform(), {0, 0, 10}, 2.0, 2, 0.5f)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(times)
        .OnComplete([this] { Wobble(); });
}

void PuzzleActivityManager::OnPiecePlaced(engine::GameObject* /*piece*/) {
    if (PiecesLeftToComplete <= 0) return;
    PiecesLeftToComplete -= 1;
    if (PiecesLeftToComplete > 0) {
        if (auto* talker = Talker::Instance()) talker->PlayRandomCorrectSound();
        if (auto* particles = ParticleController::Instance()) particles->OnItemMatchSuccess();
        return;
    }
    celebrating_ = true;
    celebrationStarted_ = engine::Time::TimeSinceStart();
    completing_ = true;
    completion_ = StartCoroutine(LoadNextPuzzle());
}

void PuzzleActivityManager::PlayDropFailure() { Trigger(Table::kIncorrectTag); }

std::string PuzzleActivityManager::NameVoice(int index) const {
    if (!Config) return {};
    const auto& records = Config->PrecutPuzzleImages;
    if (index < 0 || index >= static_cast<int>(records.size())) {
        engine::Log::Error(std::string(kLog) + "the catalogue has no record for picture " + std::to_string(index) +
                           "; it finishes without its name");
        return {};
    }
    return records[static_cast<std::size_t>(index)].Audio;
}

engine::Routine PuzzleActivityManager::LoadNextPuzzle() {
    const int board = board_;
    co_await engine::Wait::Seconds(Table::kPopDelay);
    if (AudController) AudController->StopAudio();
    if (engine::RectTransform* pile = ScatteredObjectContainer.Get()) {
        engine::TransformTweens::Scale(pile->GetTransform(), Table::kPopScale, Table::kPopSeconds)
            .SetLoops(2, engine::LoopType::Yoyo);
    }
    co_await engine::Wait::Seconds(Table::kNameDelay);
    if (const std::string voice = NameVoice(CurrentIndex); !voice.empty() && AudController)
        AudController->PlayAudioByTag(voice);
    co_await engine::Wait::Seconds(Table::kCheerDelay);
    completing_ = false;
    if (AudController) AudController->StopAudio();
    Trigger(Table::kCheerTag);
    finishRound([self = engine::Ref<PuzzleActivityManager>(this), board] {
        // The child may have left this board once the celebration ran too long.
        if (!self || self->board_ != board || !self->boardOpen_) return;
        self->targetObjects.clear();
        self->childObj.clear();
        if (auto* performance = PerformanceManager::Instance()) performance->IncrementSuccess(1);
        CurrentIndex += 1;
        self->DisplayPuzzle(CurrentIndex);
    });
}

void PuzzleActivityManager::OnClickBackButton() {
    if (celebrating_ && engine::Time::TimeSinceStart() - celebrationStarted_ < Table::kLongestCelebration) return;
    Trigger(Table::kClickTag);
    if (boardOpen_) {
        // The gallery's own back road (Leave) writes it there.
        const double now = std::chrono::duration<double>(engine::Time::UtcNow().time_since_epoch()).count();
        FerrisWheelController::ACTIVITY_SPENT_TIME = now - FerrisWheelController::ACTIVITY_START_TIME;
        targetObjects.clear();
        childObj.clear();
        ++board_;
        celebrating_ = false;
        if (completing_) StopCoroutine(completion_);
        completing_ = false;
        boardOpen_ = false;
        if (PuzzleActivity) PuzzleActivity->DeactivatePanel(false);
        if (PuzzleGallery) PuzzleGallery->ActivatePanel(false);
        return;
    }
    round_.Leave();
}
