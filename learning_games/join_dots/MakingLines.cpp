/*
 * Draws the lines between dots as stretched, rotated images. Each frame Update reads the pointer
 * and the manager's flags: a press on a dot starts a line, holding drags its free end, and a
 * reported touch snaps it to a dot and starts the next. The methods here read currLines but do not
 * change it, so the code that reports a touch has to advance it first. Closing the outline
 * switches this object off.
 */
#include "learning_games/join_dots/MakingLines.h"

#include <cmath>
#include <iterator>
#include <numbers>

#include "engine/art/ArtKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "learning_games/join_dots/Dot.h"
#include "learning_games/join_dots/JoinDotsActivityManager.h"
#include "learning_games/join_dots/JoinDotsActivityTable.h"
#include "learning_games/join_dots/PuzzleObject.h"
#include "ui/scene_kit/SceneKit.h"

void MakingLines::Awake() { Instance = this; }

void MakingLines::Start() { EnsureHolder(); }

// Called from Start and again from MakeLine, so a line begun before Start still has a parent. A
// second call changes nothing.
void MakingLines::EnsureHolder() {
    if (LinesHolder) return;
    PuzzleObject* puzzle = Puzzle.Get();
    engine::Transform* parent =
        puzzle && puzzle->LinesLayer ? puzzle->LinesLayer.Get() : GetGameObject()->GetTransform();
    auto* holder = engine::RectTransform::CreateObject("LinesHolder", parent);
    if (auto* rect = engine::RectTransform::Of(holder)) {
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect->SetAnchoredPosition({0, 0});
        rect->SetSizeDelta({0, 0});
    }
    LinesHolder = holder->GetTransform();
}

void MakingLines::OnDestroy() {
    // The holder may hang under the puzzle's LinesLayer, outside this object, so it has to be
    // destroyed separately.
    if (LinesHolder) engine::Object::Destroy(LinesHolder->GetGameObject());
    if (Instance.Get() == this) Instance = {};
}

engine::Vector2 MakingLines::DotPosition(int index) const {
    const PuzzleObject* puzzle = Puzzle.Get();
    // A missing puzzle, dot or index gives the origin, which looks like a real position; callers
    // check the range where it matters.
    if (!puzzle || index < 0 || index >= static_cast<int>(puzzle->Dots().size())) return {};
    const Dot* dot = puzzle->Dots()[index].Get();
    return dot ? dot->OrigPosition : engine::Vector2{};
}

engine::Vector2 MakingLines::Pointer() const {
    const PuzzleObject* puzzle = Puzzle.Get();
    const auto* input = engine::Input::Current();
    if (!puzzle || !puzzle->DotContainer || !input) return {};
    // Converted into the dot container's own units, so that the pointer and the dots' OrigPosition
    // can be compared directly.
    return engine::RectTransform::ScreenPointToLocalPoint(*puzzle->DotContainer, input->MousePosition(), nullptr);
}

void MakingLines::Update() {
    const auto* input = engine::Input::Current();
    auto* manager = JoinDotsActivityManager::Existing();
    if (!input || !manager) return;
    mousePos = Pointer();
    if (input->GetMouseButtonDown(0) && manager->LinkPossible && manager->onDots) MakeLine();
    if (input->GetMouseButtonUp(0) && line) {
        // Released away from a dot: the loose line is removed. Otherwise the release itself
        // completes the connection.
        if (!manager->onTouch) {
            engine::Object::Destroy(line.Get());
            line = {};
        } else {
            manager->onTouch = false;
            ConnectLine();
        }
    } else if (input->GetMouseButton(0) && line) {
        if (manager->onTouch) {
            // Cleared before connecting, so that one touch joins one line and is not counted again
            // next frame.
            manager->onTouch = false;
            ConnectLine();
            // After the closing line MakeLine refuses to start another, and DragLine below then
            // finds no line and returns.
            MakeLine();
        }
        DragLine();
    }
}

void MakingLines::MakeLine() {
    const PuzzleObject* puzzle = Puzzle.Get();
    if (line || !puzzle) return;
    const int dots = static_cast<int>(puzzle->Dots().size());
    // With 5 dots, lines start from indices 0 to 4; at 5 there is no dot left to start from.
    if (currLines >= dots) return;
    EnsureHolder();
    const int colour = engine::Random::Range(0, int(std::size(JoinDotsActivityTable::kLineColours)));
    engine::ShapeStyle style;
    style.width = 8;
    style.height = 8;
    style.cornerRadius = 0;
    // White, so that the tint set below shows as its exact colour.
    style.fill = engine::Color::White();
    engine::Image* image =
        SceneKit::Picture("Line" + std::to_string(currLines), LinesHolder.Get(),
                          engine::ArtKit::Current().Shape(style, "JoinDots/Line"), {0.5f, 0.5f}, {0, 0});
    image->SetColor(JoinDotsActivityTable::kLineColours[colour]);
    image->SetRaycastTarget(false);
    // The pivot is the middle of the left end, which lets Lay stretch and turn the line while its
    // start stays on the dot.
    if (auto* rect = engine::RectTransform::Of(image->GetGameObject())) rect->SetPivot({0, 0.5f});
    line = image->GetGameObject();
    start_ = DotPosition(currLines);
    end_ = mousePos;
    Lay();
}

void MakingLines::DragLine() {
    if (!line) return;
    end_ = mousePos;
    Lay();
}

void MakingLines::ConnectLine() {
    auto* manager = JoinDotsActivityManager::Existing();
    if (manager) manager->onDots = false;
    const PuzzleObject* puzzle = Puzzle.Get();
    const int dots = puzzle ? static_cast<int>(puzzle->Dots().size()) : 0;
    // With 5 dots, currLines at 1 ends the line on dot 1, and at 5 it ends on dot 0, closing the
    // outline.
    if (currLines >= dots) {
        end_ = DotPosition(0);
        Lay();
        GetGameObject()->SetActive(false);
    } else {
        end_ = DotPosition(currLines);
        Lay();
    }
    // Drops the reference but keeps the object, so the finished line stays visible and MakeLine
    // can start a new one.
    line = {};
}

void MakingLines::OnclickLine() {
    MakeLine();
    // Gives the line zero length on the current dot, so nothing shows until its end is moved.
    start_ = end_ = DotPosition(currLines);
    Lay();
}

// Places the line from start_ to end_. From (10, 20) to (40, 60) the offset is (30, 40), giving a
// length of 50 and a turn of about 53 degrees. Equal ends give length 0 and angle 0.
void MakingLines::Lay() {
    auto* rect = line ? engine::RectTransform::Of(line.Get()) : nullptr;
    if (!rect) return;
    const engine::Vector2 along{end_.x - start_.x, end_.y - start_.y};
    const float length = std::hypot(along.x, along.y);
    rect->SetAnchoredPosition(start_);
    rect->SetSizeDelta({length, JoinDotsActivityTable::kLineWidth});
    const float degrees = std::atan2(along.y, along.x) * 180.0f / std::numbers::pi_v<float>;
    rect->SetLocalEulerAngles({0, 0, degrees});
}
