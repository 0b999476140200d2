/*
 * Runs a spelling round as a chain of coroutines and tween callbacks. Opening grows the box and
 * ends in StartGame, which draws a word and builds its slots and tiles; PopUpObjects then reveals
 * the tiles, and each Correct call moves _currentShadowObject one slot on. When the slots run out,
 * MoveTheColoredObjects celebrates and leads on to ResetNewGame, which schedules the next Opening.
 * Next takes a shorter way there, stopping the running coroutines and clearing the row first.
 * Update works beside all this, shaking the box after idle time and moving the touch trail.
 */
#include "letters_speech/wordplay/WordPlayManager.h"

#include <algorithm>
#include <cctype>

#include "activity_framework/finish_screen/FinishUI.h"
#include "activity_framework/finish_screen/Talker.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "foundation/progress/PerformanceManager.h"
#include "letters_speech/speech_practice/SpeechMainData.h"
#include "letters_speech/wordplay/ColoredObject.h"
#include "letters_speech/wordplay/ShadowObject.h"
#include "letters_speech/wordplay/UpdateBoxView.h"
#include "letters_speech/wordplay/UpdateImagesView.h"
#include "letters_speech/wordplay/WordplayConstants.h"
#include "letters_speech/wordplay/WordplayTable.h"
#include "ui/audio/AudioComponentData.h"
#include "ui/audio/AudioController.h"
#include "ui/particles/ParticleController.h"

namespace WordPlayGame {

namespace {

constexpr const char* kTitleTag = "Wordplay";
constexpr const char* kClickTag = "OnClick";
constexpr const char* kBoxOpenTag = "BoxOpen";
constexpr const char* kCheerTag = "Cheer";
constexpr float kPopScale = 0.35f;
constexpr float kMainPunch = 0.1f;
constexpr double kMainPunchSeconds = 0.3;
constexpr float kSlotPunch = 0.1f;
constexpr double kSlotPunchSeconds = 0.2;

bool SoundOn() { return AudioController::IsLayerOn(AudioController::EAudioLayer::Sound); }

// The lambda takes unsigned char because std::toupper is undefined for negative values other than
// EOF, which a plain char can hold. Spaces pass through unchanged, so callers can still find the
// gaps between words.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

void KillTweensOf(engine::Transform* t) {
    if (t) engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(t));
}

}  // namespace

WordPlayManager::WordPlayManager() : round_(WordplayTable::kProfile), generator_(engine::Random::Seed()) {}

// Both ends are included, and first must not exceed last. DrawWord calls this with a non-empty
// list and the tile shuffle with i at most count - 1, so both keep to that.
int WordPlayManager::Draw(int first, int last) { return std::uniform_int_distribution<int>(first, last)(generator_); }

std::vector<float> WordPlayManager::GetEqudistantPos(const std::string& name, float width, float padding) {
    const auto n = static_cast<float>(name.size());
    std::vector<float> positions;
    if (name.empty()) return positions;
    // The row starts half its total width left of zero. For "AB" with width 1 and padding 0.5, x
    // starts at -1.25 and the centres come out at -0.75 and 0.75.
    float x = -(n * width + (n - 1) * padding) / 2;
    for (const char c : name) {
        x += width;
        // A space moves x on by one width but yields no position and no padding, so the result has
        // one entry per letter: "A B" with width 1 and padding 0.5 gives -1.5 and 1.
        if (c == ' ') continue;
        positions.push_back(x - width / 2);
        x += padding;
    }
    return positions;
}

// Matches the one-character name exactly, so callers pass upper-cased letters. The result points
// into the letter table and is null when the table, its letters category or the letter is absent.
const SpeechMainDetials* WordPlayManager::LetterItem(char letter) const {
    if (!alphabetsData) return nullptr;
    const SpeechMainProperties* letters = alphabetsData->Find(kLettersCategory);
    if (!letters) return nullptr;
    const std::string name(1, letter);
    for (const SpeechMainDetials& item : letters->speechMainDetials)
        if (item.name == name) return &item;
    return nullptr;
}

// Returns the first sprite with this name. If several share a name, their order in sprites
// decides, and StartGame shuffles that order every round.
engine::SpritePtr WordPlayManager::LetterSprite(char letter) const {
    const std::string name(1, letter);
    for (const auto& sprite : sprites)
        if (sprite && sprite->Name() == name) return sprite;
    return nullptr;
}

// Reports the first part found missing, going letter by letter and checking sprite, figure and
// sound in that order. StartGame relies on this check having passed for the drawn word.
std::string WordPlayManager::WhyUnplayable(const DataProperty& word) const {
    const std::string letters = Upper(word.objectName);
    if (letters.find_first_not_of(' ') == std::string::npos) return "it has no letters";
    for (const char c : letters) {
        if (c == ' ') continue;
        const std::string letter(1, c);
        if (!LetterSprite(c)) return "no tile for \"" + letter + "\"";
        if (!LetterItem(c)) return "no figure for \"" + letter + "\"";
        const AudioController* sounds = audioController.Get();
        const AudioComponent* record =
            sounds && sounds->audioData ? sounds->audioData->GetAudioComponent(letter) : nullptr;
        if (!record || !record->ClipToPlay) return "no spoken \"" + letter + "\"";
    }
    return {};
}

std::optional<std::size_t> WordPlayManager::DrawWord() {
    std::vector<std::size_t> playable;
    for (std::size_t i = 0; i < allDataProperties.size(); ++i) {
        const DataProperty& word = allDataProperties[i];
        // The length includes spaces: "ICE CREAM" has 9 characters and goes on to the check, while
        // a name of 10 is skipped without a log entry.
        if (word.objectName.size() > static_cast<std::size_t>(MAX_CHARS)) continue;
        // The check runs again for every draw, so parts that arrive later can make a word
        // playable. The insert into reported_ succeeds once per name, which keeps the log to one
        // entry.
        const std::string why = WhyUnplayable(word);
        if (why.empty()) {
            playable.push_back(i);
        } else if (reported_.insert(word.objectName).second) {
            engine::Log::Error("Wordplay: \"" + word.objectName + "\" is left out: " + why);
        }
    }
    if (playable.empty()) {
        if (!noWordReported_)
            engine::Log::Error("Wordplay: no word of at most " + std::to_string(MAX_CHARS) +
                               " characters can be spelled; the game shows no word");
        noWordReported_ = true;
        return std::nullopt;
    }
    // Draw includes its upper end, hence size - 1. The list holds indexes into allDataProperties,
    // so the drawn entry is itself the word's index.
    return playable[static_cast<std::size_t>(Draw(0, static_cast<int>(playable.size()) - 1))];
}

// Puts the scene in its hidden state before the first Opening: the picture inactive, the box at
// scale zero, the skip button off.
void WordPlayManager::Start() {
    if (targetImageView) {
        targetImageView->StopAnimation();
        targetImageView->GetGameObject()->SetActive(false);
    }
    if (boxView) {
        boxView->StopAnimation();
        boxView->GetTransform()->SetLocalScale({0, 0, 0});
    }
    if (next) next->SetActive(false);
    if (audioController) audioController->TriggerAudio(kTitleTag);
    StartCoroutine(BoxAniamtion2());
    round_.RequestBanner();
}

void WordPlayManager::OnEnable() {
    // The handler holds a Ref instead of a bare this and tests it before use, so a call after the
    // manager is gone does nothing.
    const engine::Ref<WordPlayManager> self(this);
    round_.AddBackHandler(GetGameObject(), [self] {
        if (self) self->OnBackButtonClicked();
    });
    if (backbutton) backbutton->OnClick().Add(this, &WordPlayManager::OnBackButtonClicked);
    round_.LogEntry();
}

// Undoes both registrations made in OnEnable, so switching the component off and on does not leave
// a second back handler or button listener.
void WordPlayManager::OnDisable() {
    round_.RemoveBackHandler();
    if (backbutton) backbutton->OnClick().Remove(this, &WordPlayManager::OnBackButtonClicked);
}

void WordPlayManager::OnBackButtonClicked() {
    PlayTag(kClickTag);
    round_.Leave();
}

void WordPlayManager::Next() {
    if (next) next->SetActive(false);
    // This must come before the new coroutine starts, because it stops every coroutine of this
    // component and would otherwise stop the new Opening too.
    ResetTargetInfo();
    PlayTag(kClickTag);
    DestroyAllObjects();
    if (boxView) boxView->GetTransform()->SetLocalScale({0, 0, 0});
    StartCoroutine(BoxAniamtion());
}

void WordPlayManager::NewGame() { StartCoroutine(BoxAniamtion()); }

// Null between rounds and once the last slot is filled, so callers must check the result.
ShadowObject* WordPlayManager::GetCurrentCorrectObject() const { return _currentShadowObject.Get(); }

engine::Routine WordPlayManager::BoxAniamtion2() { return Opening(true); }

engine::Routine WordPlayManager::BoxAniamtion() { return Opening(false); }

engine::Routine WordPlayManager::Opening(bool first) {
    if (first) co_await engine::Wait::Seconds(WordplayTable::kFirstOpeningWait);
    if (boxView) {
        // ResetNewGame and ToggleAnimation both leave the box inactive at scale zero, so it is
        // activated here before the tween grows it to boxScale.
        boxView->GetGameObject()->SetActive(true);
        boxView->Reload();
        boxView->UpdateBoxSkin();
        if (!first) boxView->StartAnimation();
        engine::TransformTweens::Scale(boxView->GetTransform(), boxScale, WordplayTable::kBoxGrowSeconds);
        if (auto* particles = ParticleController::Instance())
            particles->OnItemPopUpSmall(boxView->GetTransform()->Position(), {1, 1, 1});
    }
    PlayTag(kClickTag);
    // From the second round on, the box's animation runs for just this short wait. After that the
    // box stands still until ToggleAnimation starts it again for the opening.
    co_await engine::Wait::Seconds(0.01);
    if (boxView) boxView->StopAnimation();
    co_await engine::Wait::Seconds(WordplayTable::kBeforeStart);
    StartGame();
}

// Builds one round. With no playable word it hides the picture and returns before an attempt is
// counted, and roundStarted_ stays false.
void WordPlayManager::StartGame() {
    if (targetImageView) targetImageView->StopAnimation();
    indexer = 0;
    const std::optional<std::size_t> drawn = DrawWord();
    if (!drawn) {
        if (mainImage) mainImage->GetGameObject()->SetActive(false);
        return;
    }
    if (mainImage) mainImage->GetGameObject()->SetActive(true);
    if (auto* performance = PerformanceManager::Instance()) performance->IncrementAttempts(1);
    _currentAsset = allDataProperties[*drawn];
    skinName = _currentAsset.objectName;
    const std::string name = Upper(_currentAsset.objectName);
    if (mainImage) {
        mainImage->SetSprite(_currentAsset.sprite);
        mainImage->GetTransform()->SetLocalEulerAngles({});
    }
    // The positions and letters_ both leave out spaces, so index i means the same letter in each
    // of them.
    const std::vector<float> xs = GetEqudistantPos(name, slotWidth, WordplayTable::kPadding);
    // Lookups go by name, so the new order changes nothing except which of several sprites for one
    // letter is found. A letter that occurs twice in the word gets the same sprite both times.
    WordplayConstants::ShuffledArray(sprites, generator_);
    letters_.clear();
    for (const char c : name)
        if (c != ' ') letters_.push_back(c);

    _shadowObjects.clear();
    std::vector<engine::Ref<ColoredObject>> tiles;
    ShadowObject* previous = nullptr;
    engine::Transform* panel = parentPanel.Get();
    for (std::size_t i = 0; i < letters_.size() && i < xs.size(); ++i) {
        const char c = letters_[i];
        engine::GameObject* slotObject = makeSlot ? makeSlot(panel) : nullptr;
        engine::GameObject* tileObject = makeTile ? makeTile(panel) : nullptr;
        auto* slot = slotObject ? slotObject->GetComponent<ShadowObject>() : nullptr;
        auto* tile = tileObject ? tileObject->GetComponent<ColoredObject>() : nullptr;
        if (!slot || !tile) {
            engine::Log::Error("Wordplay: the slot or tile template is missing; no word is built");
            return;
        }
        slotObject->GetTransform()->SetPosition({xs[i], slotTemplateY + WordplayTable::kSlotAbove, 0});
        slotObject->GetTransform()->SetLocalEulerAngles({});
        tileObject->GetTransform()->SetPosition({xs[i], slotTemplateY - tileBelow, 0});
        tileObject->GetTransform()->SetLocalEulerAngles({});
        // Tiles start at scale zero and stay unseen until PickItem grows them to full size.
        tileObject->GetTransform()->SetLocalScale({0, 0, 0});
        const engine::SpritePtr sprite = LetterSprite(c);
        const SpeechMainDetials* item = LetterItem(c);
        // The lambda keeps this manager and a pointer into the letter table, so both must outlive
        // any use the tile makes of it.
        tile->Init(this, std::string(1, c), sprite, panel, [this, item](engine::Transform* under) {
            return makeFigure && item ? makeFigure(under, *item) : nullptr;
        });
        slot->Init(sprite, panel);
        // The slot shows its letter faintly, so the child sees where each tile goes.
        if (engine::GameObject* mark = makeFigure && item ? makeFigure(slotObject->GetTransform(), *item) : nullptr) {
            for (auto* renderer : mark->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
                renderer->SetColor(WordplayTable::kSlotLetter);
                renderer->SetSortingOrder(0);
            }
        }
        // Links the slots from left to right. Correct follows these links, so this order is the
        // order in which the word must be filled.
        if (previous) previous->next = slot;
        previous = slot;
        _shadowObjects.emplace_back(slot);
        tiles.emplace_back(tile);
    }
    if (!_shadowObjects.empty()) {
        _currentShadowObject = _shadowObjects.front();
        _currentShadowObject->EnableAnimator();
    }
    // The slots stay in spelling order; the tiles alone are shuffled, and the shuffled list is
    // what PopUpObjects walks through.
    ColoredObjectPosShuffle(tiles);
    targetObjs = tiles;
    roundStarted_ = true;
    StartCoroutine(PopUpObjects());
}

void WordPlayManager::ColoredObjectPosShuffle(std::vector<engine::Ref<ColoredObject>>& tiles) {
    const int count = static_cast<int>(tiles.size());
    for (int i = 0; i < count; ++i) {
        // Drawing j from i upwards, not from the whole range, makes every order equally likely.
        // When j equals i, the tile keeps its x and y.
        const int j = Draw(i, count - 1);
        engine::Transform* a = tiles[static_cast<std::size_t>(i)]->GetTransform();
        engine::Transform* b = tiles[static_cast<std::size_t>(j)]->GetTransform();
        const engine::Vector3 at = a->LocalPosition();
        const engine::Vector3 bt = b->LocalPosition();
        a->SetLocalPosition({bt.x, bt.y, 0});
        b->SetLocalPosition({at.x, at.y, 0});
        // The list entries swap along with the positions, so tiles[i] is still the i-th tile from
        // the left and the tiles pop up from left to right.
        std::swap(tiles[static_cast<std::size_t>(i)], tiles[static_cast<std::size_t>(j)]);
    }
}

engine::Routine WordPlayManager::PopUpObjects() {
    co_await engine::Wait::EndOfFrame();
    // Works on a copy because the loop waits between tiles, and ResetTargetInfo may clear
    // targetObjs in the meantime.
    const std::vector<engine::Ref<ColoredObject>> tiles = targetObjs;
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        if (i > 0) co_await engine::Wait::Seconds(WordplayTable::kTileGap);
        if (tiles[i]) PickItem(tiles[i].Get(), static_cast<int>(i));
    }
}

void WordPlayManager::PickItem(ColoredObject* tile, int i) {
    // The clip goes by the tile's place in the row, not by its letter. Places beyond the end of
    // clips pop up without this sound.
    if (i >= 0 && i < static_cast<int>(clips.size())) PlayOnSource(clips[static_cast<std::size_t>(i)]);
    if (auto* particles = ParticleController::Instance())
        particles->OnItemPopUpSmall(tile->GetTransform()->Position(), {kPopScale, kPopScale, kPopScale});
    // The total is taken now and carried by the callback, which counts finished tiles. With three
    // tiles, counter reaches 1, 2 and then 3, and the third shows the skip button and resets the
    // counter. Each collider is switched on when its own tile has finished growing.
    const int total = static_cast<int>(targetObjs.size());
    engine::TransformTweens::Scale(tile->GetTransform(), 1.0f, WordplayTable::kTileGrowSeconds)
        .OnComplete([self = engine::Ref<WordPlayManager>(this), tileRef = engine::Ref<ColoredObject>(tile), total] {
            if (tileRef)
                if (auto* collider = tileRef->GetGameObject()->GetComponent<engine::Collider2D>())
                    collider->SetEnabled(true);
            if (!self) return;
            if (++self->counter < total) return;
            if (self->next) self->next->SetActive(true);
            self->ResetTargetInfo();
        });
}

void WordPlayManager::Correct() {
    if (auto* particles = ParticleController::Instance()) particles->OnItemMatchSuccess();
    Talker* talker = Talker::Instance();
    if (talker) talker->StopAudio();
    // Here indexer counts the letters already placed, so the first correct tile plays clips[0],
    // the second clips[1], and so on. StartGame sets it back to zero.
    if (indexer >= 0 && indexer < static_cast<int>(clips.size()))
        PlayOnSource(clips[static_cast<std::size_t>(indexer)]);
    ++indexer;
    if (talker) talker->PlayRandomCorrectSound();

    ShadowObject* filled = _currentShadowObject.Get();
    // Moves to the next linked slot, or to an empty reference after the last. For "CAT" the third
    // call leaves it empty, which is how the finished word is recognised below.
    _currentShadowObject = filled ? filled->next : engine::Ref<ShadowObject>();
    ShakeBox(WordplayTable::kShakeStrength);
    if (auto* particles = ParticleController::Instance())
        if (confettiPos) particles->OnItemPopUpSmall(confettiPos->Position(), {1, 1, 1});
    if (_currentShadowObject) {
        _currentShadowObject->EnableAnimator();
        return;
    }
    if (auto* performance = PerformanceManager::Instance()) performance->IncrementSuccess(1);
    // The skip button goes before the celebration starts, since Next would stop the celebration's
    // coroutines half-way.
    if (next) next->SetActive(false);
    celebrating_ = true;
    StartCoroutine(MoveTheColoredObjects());
}

engine::Routine WordPlayManager::MoveTheColoredObjects() {
    if (mainImage)
        engine::TransformTweens::PunchScale(mainImage->GetTransform(), {kMainPunch, kMainPunch, kMainPunch},
                                            kMainPunchSeconds, 10, 0);
    if (auto* particles = ParticleController::Instance())
        if (boxView) particles->OnItemPopUpSmall(boxView->GetTransform()->Position(), {1, 1, 1});
    ShakeBox(WordplayTable::kShakeStrength);
    co_await engine::Wait::Seconds(1.0);
    // This runs alongside. Its waits add up to 2.2 seconds against the 2 seconds waited here, so
    // the picture settles shortly after the first letter is spoken.
    StartCoroutine(ToggleAnimation());
    co_await engine::Wait::Seconds(2.0);
    // The copy keeps the loop valid across its waits even if _shadowObjects is cleared, and each
    // reference is tested in case its slot has been destroyed.
    const std::vector<engine::Ref<ShadowObject>> slots = _shadowObjects;
    for (const auto& slot : slots) {
        if (!slot) continue;
        engine::TransformTweens::PunchScale(slot->GetTransform(), {kSlotPunch, kSlotPunch, 1}, kSlotPunchSeconds, 10,
                                            1);
        const std::string letter = slot->GetText();
        PlayTag(letter);
        // The wait is a little shorter than the recording, so the next letter follows closely. A
        // letter with no known length, or one no longer than the trim, causes no wait.
        const double wait = letter.empty() ? 0 : LetterSeconds(letter[0]) - WordplayTable::kLetterTrim;
        if (wait > 0) co_await engine::Wait::Seconds(wait);
    }
    if (targetImageView)
        engine::TransformTweens::ShakeRotation(targetImageView->GetTransform(), WordplayTable::kShakeSeconds,
                                               {0, 0, WordplayTable::kShakeStrength}, 10, 90, true);
    if (mainImage)
        engine::TransformTweens::ShakeRotation(mainImage->GetTransform(), WordplayTable::kShakeSeconds,
                                               {0, 0, WordplayTable::kMainShakeStrength}, 10, 90, true);
    // Nothing is waited for a word that is not heard: no clip, or the sound switched off.
    if (_currentAsset.audio && SoundOn()) {
        PlayOnSource(_currentAsset.audio);
        co_await engine::Wait::Seconds(_currentAsset.audio->Length());
    }
    if (mainImage) {
        // The shake may still be running when the word has been spoken. It is stopped first,
        // because it would otherwise go on turning the picture after the reset to upright.
        KillTweensOf(mainImage->GetTransform());
        mainImage->GetTransform()->SetLocalEulerAngles({});
    }
    if (audioController) audioController->TriggerAudio(kCheerTag);
    celebrating_ = false;
    // The finish screen may call this later, so it holds a Ref and tests it. Without a finish
    // screen the same callback runs at once and the game still goes on.
    auto adsCalling = [self = engine::Ref<WordPlayManager>(this)] {
        if (self) self->AdsCalling();
    };
    if (FinishUI* finish = FinishUI::Instance()) {
        finish->ShowFinishStars(adsCalling, false, LearningRound::kStars);
    } else {
        adsCalling();
    }
}

// Prefers the talker's recording of the letter and falls back to the audio controller's length for
// the tag, or to zero when there is neither.
double WordPlayManager::LetterSeconds(char letter) const {
    if (const Talker* talker = Talker::Instance())
        if (const auto clip = talker->GetAlphabetAudioClip(letter)) return clip->Length();
    const AudioController* sounds = audioController.Get();
    return sounds ? sounds->GetAudioLength(std::string(1, letter)) : 0.0;
}

engine::Routine WordPlayManager::ToggleAnimation() {
    if (boxView) boxView->StartAnimation();
    if (targetImageView) {
        // Activation comes before the skin is set because UpdateImagesView looks up its figure in
        // OnEnable, and without a figure the calls below would have no effect.
        targetImageView->GetGameObject()->SetActive(true);
        targetImageView->Reload();
        targetImageView->UpdateObjectSkin(skinName);
        targetImageView->StartAnimation();
    }
    if (parentPanel) {
        const engine::Vector3 at = parentPanel->LocalPosition();
        engine::TransformTweens::LocalMove(parentPanel.Get(), {at.x, at.y - WordplayTable::kPanelDrop, at.z}, 1.0);
    }
    if (auto* particles = ParticleController::Instance())
        if (confettiPos) particles->BoxBlast(confettiPos->Position());
    if (audioController) audioController->TriggerAudio(kBoxOpenTag);
    co_await engine::Wait::Seconds(0.8);
    if (SoundOn()) PlayOnSource(_currentAsset.audio);
    co_await engine::Wait::Seconds(0.2);
    // One second after the opening began, the box vanishes and leaves the picture alone. Opening
    // activates and grows it again for the next word.
    if (boxView) {
        boxView->GetTransform()->SetLocalScale({0, 0, 0});
        boxView->GetGameObject()->SetActive(false);
    }
    co_await engine::Wait::Seconds(1.2);
    if (targetImageView) {
        engine::Transform* picture = targetImageView->GetTransform();
        engine::TransformTweens::Scale(picture, revealScale, 1.0);
        // The position jumps at once while the scale grows over a second. The dance stops here
        // too, so the picture grows in a still pose.
        picture->SetLocalPosition(revealShown);
        targetImageView->StopAnimation();
    }
}

void WordPlayManager::AdsCalling() {
    ResetNewGame();
    // The next word does not wait for the ad; the banner comes back after it.
    round_.NextAfterInterstitial(nullptr, true);
}

// Returns box, picture and row to their hidden state, then starts the next round after a delay.
// The slots and tiles are gone before NewGame runs.
void WordPlayManager::ResetNewGame() {
    if (boxView) {
        boxView->StopAnimation();
        boxView->GetTransform()->SetLocalScale({0, 0, 0});
        boxView->GetGameObject()->SetActive(false);
    }
    if (targetImageView) {
        engine::Transform* picture = targetImageView->GetTransform();
        // Tweens still running on the picture are stopped first, or they would overwrite the
        // position and scale set below.
        KillTweensOf(picture);
        picture->SetLocalPosition(revealHome);
        picture->SetLocalScale({revealHiddenScale, revealHiddenScale, revealHiddenScale});
        targetImageView->GetGameObject()->SetActive(false);
    }
    if (mainImage) mainImage->GetGameObject()->SetActive(false);
    DestroyAllObjects();
    Invoke("NewGame", WordplayTable::kNextRoundDelay, [this] { NewGame(); });
}

// Stops every coroutine of this component, not just the tile pop-up, so anything that must survive
// has to be started afterwards. The tiles are merely dropped from the list; DestroyAllObjects
// removes the objects.
void WordPlayManager::ResetTargetInfo() {
    StopAllCoroutines();
    // A hint stopped half-way must not keep the next one from coming.
    if (hint_) {
        hint_ = {};
        isAnimating = false;
        ResetBoxRotation();
    }
    counter = 0;
    targetObjs.clear();
}

void WordPlayManager::DestroyAllObjects() {
    if (engine::Transform* panel = parentPanel.Get()) {
        // Slots and tiles are found through their sprite renderers. The panel itself is skipped,
        // and so is everything deeper than its direct children.
        for (auto* renderer : panel->GetGameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
            engine::GameObject* object = renderer->GetGameObject();
            if (object == panel->GetGameObject()) continue;
            // Figures go with their tiles.
            if (object->GetTransform()->Parent() != panel) continue;
            engine::Object::Destroy(object);
        }
        // The row comes back up for the next word.
        KillTweensOf(panel);
        const engine::Vector3 at = panel->LocalPosition();
        // ToggleAnimation lowers the panel, so y goes back to zero while x and z are kept. The
        // move tween is stopped first, as it would pull the panel down again.
        panel->SetLocalPosition({at.x, 0, at.z});
    }
    _shadowObjects.clear();
    _currentShadowObject = {};
    roundStarted_ = false;
    letters_.clear();
}

engine::Vector3 WordPlayManager::GetCurrentPlatformClickPosition(const engine::Camera* camera) {
    const engine::Input* input = engine::Input::Current();
    if (!input || !camera) return {};
    // The first touch takes precedence over the mouse. The world point is flattened to z = 0, and
    // with no input or camera the result is the origin.
    const engine::Vector2 screen = input->TouchCount() > 0 ? input->Touches().front().position : input->MousePosition();
    const engine::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0});
    return {world.x, world.y, 0};
}

void WordPlayManager::Update() {
    downClickTime += engine::Time::DeltaTime();
    if (downClickTime >= WordplayTable::kIdleSeconds && !isAnimating) {
        // Set before the coroutine starts, so later frames cannot start a second hint while this
        // one runs. IdleHint, ResetClick or ResetTargetInfo clears it again.
        isAnimating = true;
        hint_ = StartCoroutine(IdleHint());
    }
    const engine::Input* input = engine::Input::Current();
    if (!input) return;
    const bool down = input->GetMouseButtonDown(0);
    const bool up = input->GetMouseButtonUp(0);
    // A held button counts as activity in every frame, so a long drag does not bring on the hint.
    if (down || up || input->GetMouseButton(0)) ResetClick();
    if (engine::ParticleSystem* trail = trailEffect.Get()) {
        trail->GetTransform()->SetPosition(GetCurrentPlatformClickPosition(engine::Camera::Main()));
        if (down) {
            trail->GetGameObject()->SetActive(true);
            trail->Play();
        }
        if (up) trail->GetGameObject()->SetActive(false);
    }
}

// The idle time restarts with the shake, not after it, so the shake and the rest count towards the
// next hint. The flag holds that hint back until both are over.
engine::Routine WordPlayManager::IdleHint() {
    downClickTime = 0;
    ShakeBox(WordplayTable::kShakeStrength);
    co_await engine::Wait::Seconds(WordplayTable::kShakeSeconds);
    ResetBoxRotation();
    co_await engine::Wait::Seconds(WordplayTable::kIdleRest);
    isAnimating = false;
    hint_ = {};
}

// Ends a running hint and does by hand what its remaining steps would have done: clear the handle
// and the flag, and set the box upright.
void WordPlayManager::ResetClick() {
    if (hint_) StopCoroutine(hint_);
    hint_ = {};
    downClickTime = 0;
    isAnimating = false;
    ResetBoxRotation();
}

void WordPlayManager::ShakeBox(float strength) {
    if (!boxView) return;
    engine::Transform* box = boxView->GetTransform();
    engine::TransformTweens::ShakeRotation(box, WordplayTable::kShakeSeconds, {0, 0, strength}, 10, 90, true);
}

// Stops all tweens on the box, not just the shake. A visible box is then set to its full size,
// while one that is inactive or at scale zero stays hidden.
void WordPlayManager::ResetBoxRotation() {
    if (!boxView) return;
    engine::Transform* box = boxView->GetTransform();
    engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(box));
    box->SetLocalEulerAngles({});
    // Killing the box's tweens may cut its growth short.
    if (boxView->GetGameObject()->ActiveSelf() && box->LocalScale().x > 0)
        box->SetLocalScale({boxScale, boxScale, boxScale});
}

// There is one source for the tile clips and the spoken word, so a new clip cuts off the one
// before. Without a source or clip, or with the sound off, nothing changes and a playing clip goes
// on.
void WordPlayManager::PlayOnSource(const Clip& clip) {
    engine::AudioSource* source = _audioSource.Get();
    if (!source || !clip || !SoundOn()) return;
    source->Stop();
    source->SetClip(clip);
    source->Play();
}

void WordPlayManager::PlayTag(const std::string& tag) {
    if (audioController) audioController->PlayAudioByTag(tag);
}

}  // namespace WordPlayGame
