/*
 * Runs one puzzle from its data to the reward. SetData stores the inputs and starts CreatePuzzle,
 * which makes the picture, the lines and the dots a frame later and then calls Activate. Activate
 * labels the dots and either shows the finished picture or starts the hand hint. While the child
 * plays, Linking moves the dot states on. PuzzleSolved leads to OnSuccess, which records the
 * result, swaps the drawing for the picture and hands over to the finish screen.
 */
#include "learning_games/join_dots/PuzzleObject.h"

#include <limits>

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Wait.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "foundation/progress/PerformanceManager.h"
#include "foundation/state/LocalDataManager.h"
#include "learning_games/join_dots/Dot.h"
#include "learning_games/join_dots/JoinDotsActivityManager.h"
#include "learning_games/join_dots/JoinDotsActivityTable.h"
#include "learning_games/join_dots/JoinDotsNavigation.h"
#include "learning_games/join_dots/MakingLines.h"
#include "learning_games/join_dots/PuzzleObjectData.h"
#include "learning_games/shell/LearningRound.h"
#include "ui/audio/AudioController.h"

// The dot count picks letters or numbers for the whole puzzle, so the two never mix. With
// StartIndex 2 and k 3, n is 5: a puzzle of 12 dots shows "F", one of 8 dots shows "6".
std::optional<std::string> PuzzleObject::LabelFor(int dotCount, int startIndex, int k) {
    // Wide enough that a catalogue's StartIndex near the int limit cannot overflow.
    const long long n = static_cast<long long>(startIndex) + k;
    if (dotCount > JoinDotsActivityTable::kMaxNumberDots) {
        const std::string_view letters = JoinDotsActivityTable::kAlphabet;
        if (n < 0 || n >= static_cast<long long>(letters.size())) return std::nullopt;
        return std::string(1, letters[static_cast<std::size_t>(n)]);
    }
    // Numbers count from 1 and stay within what an int label holds.
    if (n < 0 || n + 1 > std::numeric_limits<int>::max()) return std::nullopt;
    return std::to_string(n + 1);
}

// The picture would give the answer away, so it stays hidden until Activate finds the puzzle
// solved or OnSuccess reveals it.
void PuzzleObject::Awake() {
    if (RevealImage) RevealImage->GetGameObject()->SetActive(false);
}

// The hint loops without end, so it has to be killed here along with the reward.
void PuzzleObject::OnDisable() {
    _selectedSequence.Kill();
    HideHint();
}

// The pointer leads into the shared list, so the coroutines fetch it again after a wait instead of
// keeping it. Null means no list or an index outside it.
DotsPuzzleHolder* PuzzleObject::Holder() const {
    if (!_puzzles || _puzzleIndex < 0 || _puzzleIndex >= static_cast<int>(_puzzles->size())) return nullptr;
    return &(*_puzzles)[_puzzleIndex];
}

void PuzzleObject::SetData(Puzzles puzzles, int index, engine::Ref<engine::Image> hand, engine::SpritePtr defSprite,
                           engine::SpritePtr altSprite) {
    _puzzles = std::move(puzzles);
    _puzzleIndex = index;
    _handImage = hand;
    _defSprite = std::move(defSprite);
    _altHandImage = std::move(altSprite);
    const DotsPuzzleHolder* holder = Holder();
    if (!holder) {
        engine::Log::Error("JoinDots: no puzzle " + std::to_string(index));
        return;
    }
    // A puzzle solved earlier opens in its finished form, because Activate and SetLabels branch on
    // this flag.
    _puzzleSolved = holder->Solved;
    StartCoroutine(CreatePuzzle());
}

engine::Routine PuzzleObject::CreatePuzzle() {
    PerformanceManager::Instance()->IncrementAttempts(1);
    co_await engine::Wait::EndOfFrame();
    LocalDataManager::Instance()->SaveData().IncrementCurrentActivitySession();
    const DotsPuzzleHolder* holder = Holder();
    if (!holder) co_return;
    const GameData::JoinCharacterPuzzle& puzzle = holder->Puzzle;
    const std::string& url = puzzle.ImageUrl;
    // The part after the last slash: "a/b/cat" gives "cat", and a url without a slash is used
    // whole.
    const std::string name = url.substr(url.find_last_of('/') == std::string::npos ? 0 : url.find_last_of('/') + 1);
    engine::SpritePtr picture = puzzleData ? puzzleData->Find(name) : nullptr;
    if (RevealImage) {
        RevealImage->SetSprite(picture);
        // Without a picture there is no native size to take, so the image keeps the size it has.
        if (picture) RevealImage->SetNativeSize();
    }
    audioName = puzzle.AudioName.value_or("");
    if (auto* old = MakingLines::Instance.Get()) engine::Object::Destroy(old->GetGameObject());
    auto* linesObject = engine::GameObject::Create("MakingLines", GetGameObject()->GetTransform());
    // Kept so that OnSuccess can remove the lines once the picture takes over.
    lines_ = linesObject;
    auto* lines = linesObject->AddComponent<MakingLines>();
    lines->Puzzle = this;
    for (const engine::Vector2& position : puzzle.StarPositions) {
        if (!DotPrefab || !DotContainer) break;
        engine::GameObject* copy = DotPrefab(DotContainer.Get());
        if (!copy) break;
        // Earlier dots are drawn above later ones.
        copy->SetName("Dot" + std::to_string(_dots.size()));
        copy->GetTransform()->SetAsFirstSibling();
        copy->GetTransform()->SetLocalScale({1, 1, 1});
        if (auto* rect = engine::RectTransform::Of(copy)) rect->SetAnchoredPosition(position);
        auto* dot = copy->GetComponent<Dot>();
        if (!dot) continue;
        // Placeholder label and position; SetLabels fills in the real ones after the next wait.
        dot->SetData(Dot::State::Idle, this, "*", 0, {0, 0});
        _dots.emplace_back(dot);
    }
    // Comes after the loop because the labels and the hint both work on _dots.
    Activate();
}

engine::Routine PuzzleObject::SetLabels() {
    co_await engine::Wait::EndOfFrame();
    const DotsPuzzleHolder* holder = Holder();
    if (!holder) co_return;
    const auto& positions = holder->Puzzle.StarPositions;
    const int count = static_cast<int>(_dots.size());
    DotsToConnect.assign(_dots.size(), {});
    for (int k = 0; k < count && k < static_cast<int>(positions.size()); ++k) {
        Dot* dot = _dots[k].Get();
        if (!dot) continue;
        // A label out of range shows as "?" and the dot still works in the order: 12 dots with
        // StartIndex 20 reach n = 26 at k = 6, one past Z.
        const std::string label = LabelFor(count, holder->Puzzle.StartIndex, k).value_or("?");
        // The child starts on dot 0 and goes to dot 1, so those two stand out and the rest wait.
        const Dot::State state = k == 0 ? Dot::State::Current : k == 1 ? Dot::State::Next : Dot::State::Idle;
        if (_puzzleSolved) {
            dot->SetData(Dot::State::Joined, this, label, k, positions[k]);
        } else {
            dot->SetData(state, this, label, k, positions[k]);
            if (k == 1) dot->SetState(Dot::State::Next, true, false);
        }
        // Read back from the dot after its SetData, the same value ShowHint uses for the hand's
        // path.
        DotsToConnect[k] = dot->OrigPosition;
    }
}

void PuzzleObject::Activate() {
    StartCoroutine(SetLabels());
    if (_puzzleSolved) {
        if (RevealImage) RevealImage->GetGameObject()->SetActive(true);
        // Only the alpha goes to 0; the dots stay in place and are still labelled as joined.
        if (DrawingCanvasGroup) DrawingCanvasGroup->SetAlpha(0);
        HideHint();
        return;
    }
    if (DrawingCanvasGroup) DrawingCanvasGroup->SetAlpha(1);
    StartCoroutine(ShowHint());
}

engine::Routine PuzzleObject::ShowHint() {
    co_await engine::Wait::EndOfFrame();
    co_await engine::Wait::Seconds(JoinDotsActivityTable::kHintDelay);
    engine::Image* hand = _handImage.Get();
    // Checked after the delay, since the puzzle may have been solved in the meantime. The hand
    // needs two dots to move between.
    if (!hand || _dots.size() < 2 || !_dots[0] || !_dots[1] || _puzzleSolved) co_return;
    auto* rect = engine::RectTransform::Of(hand->GetGameObject());
    const engine::Vector2 from = _dots[0]->OrigPosition;
    const engine::Vector2 to = _dots[1]->OrigPosition;
    engine::Ref<engine::Image> ref = hand;
    engine::SpritePtr def = _defSprite;
    engine::SpritePtr alt = _altHandImage;
    // Makes a callback that swaps the hand's sprite. It holds a Ref because the image may be gone
    // when a later loop runs it; a null sprite leaves the current one.
    auto sprite = [ref](engine::SpritePtr s) {
        return [ref, s] {
            if (ref && s) ref->SetSprite(s);
        };
    };
    // One pass takes 0.3 + 0.3 + 1.0 + 0.3 + 0.4 = 2.3 s and repeats until HideHint kills it.
    _handAnim = engine::TweenManager::Current().CreateSequence();
    _handAnim.AppendCallback(sprite(def))
        .AppendCallback([rect = engine::Ref<engine::RectTransform>(rect), from] {
            // Part of the sequence, so that each pass starts from the first dot again after the
            // hand has moved to the second.
            if (rect) rect->SetAnchoredPosition(from);
        })
        .Append(engine::UiTweens::Fade(hand, 1, 0.3))
        .AppendCallback(sprite(alt))
        .AppendInterval(0.3)
        .Append(engine::UiTweens::AnchorPos(rect, to, 1.0).SetEase(engine::Ease::OutSine))
        .AppendCallback(sprite(def))
        .AppendInterval(0.3)
        .Append(engine::UiTweens::Fade(hand, 0, 0.4))
        .SetLoops(-1, engine::LoopType::Restart);
}

// Killing the sequence can stop it halfway through a fade, so the hand's alpha is set to 0 by
// hand. The image itself stays active, ready for the next fade in.
void PuzzleObject::HideHint() {
    if (!_handAnim && !_handImage) return;
    _handAnim.Kill();
    _handAnim = {};
    if (engine::Image* hand = _handImage.Get()) {
        engine::Color c = hand->GetColor();
        c.a = 0;
        hand->SetColor(c);
    }
    engine::Log::AppInfo("kill hand anim");
}

void PuzzleObject::Linking(int index) {
    const int count = static_cast<int>(_dots.size());
    if (count == 0 || index < 0 || index >= count) return;
    // Raised before the solved check, so listeners hear of links made after the solution too.
    OnDotLinked.Invoke(_dots[index].Get());
    if (_puzzleSolved) return;
    // The indexes wrap round the closed outline: with 5 dots, linking dot 4 makes dot 0 Next and
    // dot 3 Joined. Adding count before the modulo keeps the previous index from going negative.
    if (Dot* next = _dots[(index + 1) % count].Get()) next->SetState(Dot::State::Next, true, false);
    if (Dot* previous = _dots[(index - 1 + count) % count].Get()) previous->SetState(Dot::State::Joined, false, false);
    HideHint();
}

void PuzzleObject::PuzzleSolved() {
    engine::Log::AppInfo("Puzzle resolved");
    OnSuccess();
}

// Kind 0 punches the scale, 1 the rotation, 2 both at once through Join. The lambdas create a
// tween only when called, so the unused kind never starts. Without a picture the sequence is empty
// but can still be used by the caller.
engine::SequenceHandle PuzzleObject::Reward(int kind) {
    auto sequence = engine::TweenManager::Current().CreateSequence();
    engine::Transform* picture = RevealImage ? RevealImage->GetGameObject()->GetTransform() : nullptr;
    if (!picture) return sequence;
    auto scale = [picture] {
        return engine::TransformTweens::PunchScale(picture, {0.15f, 0.2f, 0}, 1.0, 5, 1.0)
            .SetEase(engine::Ease::OutCubic);
    };
    auto rotate = [picture] {
        return engine::TransformTweens::PunchRotation(picture, {0, 0, 15}, 1.0, 4, 1.0).SetEase(engine::Ease::OutCubic);
    };
    if (kind == 0 || kind == 2) sequence.Append(scale());
    if (kind == 1) sequence.Append(rotate());
    if (kind == 2) sequence.Join(rotate());
    return sequence;
}

void PuzzleObject::OnSuccess() {
    PerformanceManager::Instance()->IncrementSuccess(1);
    auto* navigation = JoinDotsNavigation::Instance();
    if (navigation) navigation->BlocksRayast(false);
    static constexpr const char* kNames[] = {"scale", "rotation", "hybrid"};
    // The number indexes kNames and also selects the case in Reward, so both must keep the same
    // order.
    const int kind = engine::Random::Range(0, 3);
    selectedName_ = kNames[kind];
    engine::Log::AppInfo(selectedName_);
    // Set early so that a ShowHint still in its delay ends without bringing the hand back.
    _puzzleSolved = true;
    // The holder is in the shared list, so the result outlives this object.
    if (DotsPuzzleHolder* holder = Holder()) holder->SetState(true);
    if (RevealImage) {
        RevealImage->GetGameObject()->SetActive(true);
        if (auto* group = RevealImage->GetGameObject()->GetComponent<engine::CanvasGroup>()) {
            // Starts transparent so that the fade to 1 is visible.
            group->SetAlpha(0);
            engine::UiTweens::Fade(group, 1, 0.5);
        }
    }
    if (DrawingCanvasGroup)
        fade_ = engine::UiTweens::Fade(DrawingCanvasGroup.Get(), 0, JoinDotsActivityTable::kDotsFade);
    StartCoroutine(Cheer());
    _selectedSequence = Reward(kind);
    // Added in front of whichever reward was chosen, so all kinds wait equally long.
    _selectedSequence.PrependInterval(JoinDotsActivityTable::kRewardPause);
    if (lines_) engine::Object::Destroy(lines_.Get());
    // Linking marks one dot behind the linked one, so the last dots still need their Joined look
    // here.
    for (auto& dot : _dots) {
        if (dot) dot->SetState(Dot::State::Joined, false, false);
    }
    HideHint();
    // The finish screen, then the interstitial, then the next puzzle with the banner again.
    Invoke("RewardSequence", JoinDotsActivityTable::kStarsDelay, [] {
        LearningRound(JoinDotsActivityTable::kProfile).FinishRound([] {
            // Looked up again when the round ends, because the navigation may have gone by then.
            if (auto* nav = JoinDotsNavigation::Instance()) nav->NextPuzzle();
        });
    });
}

// The second delay counts from the end of the first, not from the solution. The manager is fetched
// again after each wait, as it may have gone. An empty audioName skips only the name; the closing
// sound still plays.
engine::Routine PuzzleObject::Cheer() {
    co_await engine::Wait::Seconds(JoinDotsActivityTable::kNameDelay);
    auto* manager = JoinDotsActivityManager::Existing();
    if (manager && manager->AudioController && !audioName.empty()) manager->AudioController->PlayAudioByTag(audioName);
    co_await engine::Wait::Seconds(JoinDotsActivityTable::kCompleteDelay);
    manager = JoinDotsActivityManager::Existing();
    if (manager && manager->AudioController)
        manager->AudioController->PlayAudioByTag(JoinDotsActivityTable::kCompleteTag);
}
