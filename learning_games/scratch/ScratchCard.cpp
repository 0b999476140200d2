/*
 * Lets a pointer rub a cover picture away and measures how much is gone. Update turns the pointer
 * into mask cells, EraseLine stamps the brush along the path since the last frame, and Stamp
 * clears the alpha of cells not yet erased and counts them. That count gives the fraction which
 * drives the scratching sound and is reported to Progress. The cover's colours are kept apart from
 * the texture, so a reset can restore them. Awake must have created the texture before a cover can
 * be set or a line erased.
 */
#include "learning_games/scratch/ScratchCard.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "learning_games/scratch/EraseProgress.h"
#include "ui/audio/AudioController.h"

namespace {

constexpr double kStatusSeconds = 0.3;
// Smallest growth of the erased fraction in one frame that turns the sound on: on a 512 by 512
// mask, about 27 cells.
constexpr float kSoundGrowth = 0.0001f;

}  // namespace

void ScratchCard::Awake() {
    // Both sides stay at least 1, so the mask is never empty.
    MaskWidth = std::clamp(MaskWidth, 1, 4096);
    MaskHeight = std::clamp(MaskHeight, 1, 4096);
    texture_ = engine::Texture::Create(MaskWidth, MaskHeight, "ScratchCard/Cover");
    // A plain grey cover stands until SetCover supplies a picture.
    cover_.assign(static_cast<std::size_t>(MaskWidth) * MaskHeight, engine::Color32{180, 180, 190, 255});
    erased_.assign(cover_.size(), false);
    if (Surface) Surface->SetTexture(texture_);
    Redraw();
    // The sound runs from the start and is paused and resumed by the status.
    auto* source = GetGameObject()->AddComponent<engine::AudioSource>();
    source->SetPlayOnAwake(false);
    source->SetLoop(true);
    source->SetClip(ScratchSound);
    sound_ = source;
    if (ScratchSound) source->Play();
}

void ScratchCard::Start() {
    SetEffectsStatus(false, true);
    // Repeating the current status lets a sound that is due but silent, for instance because the
    // sound layer was off, start within 0.3 s.
    InvokeRepeating("ApplyStatus", kStatusSeconds, kStatusSeconds, [this] { SetEffectsStatus(soundStatus_, true); });
}

void ScratchCard::SetInputEnabled(bool on) {
    // A running press is ended here so that OnPressEnded is raised and the sound pauses.
    if (!on && pressed_) EndPress();
    inputEnabled_ = on;
}

bool ScratchCard::IsInputIdle(double seconds) const {
    if (!inputEnabled_) return false;
    // The tiny allowance keeps rounding from failing a wait of exactly `seconds`.
    return engine::Time::TimeSinceStart() - lastInput_ >= seconds - 1e-9;
}

// Progress is not touched here: once it has completed, it needs its own ResetProgress before it
// reports again.
void ScratchCard::ResetCard() {
    std::fill(erased_.begin(), erased_.end(), false);
    erasedCount_ = 0;
    lastReported_ = 0.0f;
    Redraw();
    SetEffectsStatus(false, true);
}

void ScratchCard::SetCoverVisible(bool visible) {
    if (Surface) Surface->GetGameObject()->SetActive(visible);
}

bool ScratchCard::CoverVisible() const { return Surface && Surface->GetGameObject()->ActiveSelf(); }

// Without a usable picture the previous cover stays, but the card is still reset.
void ScratchCard::SetCover(const engine::SpritePtr& cover) {
    if (!texture_) return;
    if (cover && cover->GetTexture()) {
        const auto& source = *cover->GetTexture();
        const engine::Rect& rect = cover->TextureRect();
        for (int y = 0; y < MaskHeight; ++y) {
            for (int x = 0; x < MaskWidth; ++x) {
                // Takes the source pixel under each cell's centre: a picture 8 pixels wide on a
                // mask of 4 cells is read at 1, 3, 5 and 7.
                const int sx = static_cast<int>(rect.x + (x + 0.5f) * rect.width / MaskWidth);
                const int sy = static_cast<int>(rect.y + (y + 0.5f) * rect.height / MaskHeight);
                cover_[y * MaskWidth + x] = source.GetPixel32(sx, sy);
            }
        }
    }
    ResetCard();
}

void ScratchCard::SetEraseTexture(const engine::SpritePtr& brush) {
    brush_ = brush;
    // No real brush width is negative, so the next line erased rebuilds the stamp.
    stampCells_ = -1;
}

void ScratchCard::SetEffectsStatus(bool on, bool withSound) {
    soundStatus_ = on;
    engine::AudioSource* source = sound_.Get();
    if (!withSound || !source) return;
    if (!on) {
        source->Pause();
    } else if (!source->IsPlaying() && AudioController::IsLayerOn(AudioController::EAudioLayer::Sound)) {
        // UnPause carries on from where the sound was paused; Play covers a source that had
        // nothing to resume.
        source->UnPause();
        if (!source->IsPlaying()) source->Play();
    }
}

bool ScratchCard::IsSoundPlaying() const { return sound_ && sound_->IsPlaying(); }

float ScratchCard::ErasedFraction() const {
    return erased_.empty() ? 0.0f : static_cast<float>(erasedCount_) / static_cast<float>(erased_.size());
}

bool ScratchCard::CellOf(engine::Vector2 screen, engine::Vector2& cell) const {
    const auto* rect = engine::RectTransform::Of(GetGameObject());
    if (!rect) return false;
    const engine::Rect box = rect->GetRect();
    if (box.width <= 0 || box.height <= 0) return false;
    const engine::Vector2 local = engine::RectTransform::ScreenPointToLocalPoint(*rect, screen, nullptr);
    // Written even when the point is off the card, so callers must check the result. The upper
    // bounds are exclusive, which keeps a truncated cell a valid index.
    cell = {(local.x - box.x) / box.width * MaskWidth, (local.y - box.y) / box.height * MaskHeight};
    return cell.x >= 0 && cell.y >= 0 && cell.x < MaskWidth && cell.y < MaskHeight;
}

void ScratchCard::BuildStamp() {
    const auto* rect = engine::RectTransform::Of(GetGameObject());
    const float width = rect ? rect->GetRect().width : 0;
    // Converts the brush from the card's units to cells: a brush of 60 on a card 600 wide with a
    // 512 mask gives 51.2 cells, so `half` is 26 and the square is 53 cells wide.
    const float cells = width > 0 ? BrushSize / width * MaskWidth : 8;
    // The stamp is rebuilt only when the brush or the card's width has changed its size.
    if (std::abs(cells - stampCells_) < 0.01f) return;
    stampCells_ = cells;
    stamp_.clear();
    const int half = std::max(1, static_cast<int>(std::ceil(cells / 2)));
    for (int dy = -half; dy <= half; ++dy) {
        for (int dx = -half; dx <= half; ++dx) {
            // Without a brush picture the stamp is a round disc.
            bool on = dx * dx + dy * dy <= half * half;
            if (brush_ && brush_->GetTexture()) {
                // The brush picture over the same square, its opaque pixels erase.
                const engine::Rect& r = brush_->TextureRect();
                const int sx = static_cast<int>(r.x + (dx + half + 0.5f) * r.width / (2 * half + 1));
                const int sy = static_cast<int>(r.y + (dy + half + 0.5f) * r.height / (2 * half + 1));
                on = brush_->GetTexture()->GetPixel32(sx, sy).a >= 128;
            }
            if (on) stamp_.emplace_back(dx, dy);
        }
    }
}

void ScratchCard::Stamp(engine::Vector2 cell) {
    const int cx = static_cast<int>(cell.x);
    const int cy = static_cast<int>(cell.y);
    auto pixels = texture_->MutablePixels();
    for (const auto& [dx, dy] : stamp_) {
        const int x = cx + dx;
        const int y = cy + dy;
        if (x < 0 || y < 0 || x >= MaskWidth || y >= MaskHeight) continue;
        const std::size_t i = static_cast<std::size_t>(y) * MaskWidth + x;
        // Strokes overlap heavily, so a cell counts only the first time; otherwise the erased
        // fraction would grow too fast.
        if (erased_[i]) continue;
        erased_[i] = true;
        ++erasedCount_;
        pixels[i].a = 0;
        const engine::RectInt one{x, y, 1, 1};
        if (!hasDirty_) {
            dirty_ = one;
            hasDirty_ = true;
        } else {
            // The far edges are worked out before x and y move, because width and height are
            // measured from the old corner. Cell (3, 5) followed by (7, 4) gives x 3, y 4, width
            // 5, height 2.
            const int right = std::max(dirty_.x + dirty_.width, x + 1);
            const int top = std::max(dirty_.y + dirty_.height, y + 1);
            dirty_.x = std::min(dirty_.x, x);
            dirty_.y = std::min(dirty_.y, y);
            dirty_.width = right - dirty_.x;
            dirty_.height = top - dirty_.y;
        }
    }
}

void ScratchCard::EraseLine(engine::Vector2 from, engine::Vector2 to) {
    if (!texture_) return;
    // Comes first because the step below depends on stampCells_.
    BuildStamp();
    // Stamps lie at most a quarter brush apart, or one cell for tiny brushes, so a fast stroke
    // leaves no gaps. With 51.2 cells the step is 12.8, and a line of 100 cells takes 8 steps.
    const float step = std::max(1.0f, stampCells_ / 4);
    const float length = std::hypot(to.x - from.x, to.y - from.y);
    const int steps = std::max(1, static_cast<int>(std::ceil(length / step)));
    for (int s = 0; s <= steps; ++s) {
        const float t = static_cast<float>(s) / steps;
        Stamp({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    // The changed area is applied once for the whole line, not once per stamp.
    Flush();
}

void ScratchCard::Flush() {
    if (!hasDirty_) return;
    texture_->Apply(dirty_);
    hasDirty_ = false;
}

void ScratchCard::Redraw() {
    if (!texture_) return;
    auto pixels = texture_->MutablePixels();
    for (std::size_t i = 0; i < cover_.size(); ++i) {
        pixels[i] = cover_[i];
        if (erased_[i]) pixels[i].a = 0;
    }
    texture_->Apply();
    // The whole texture has just been applied, so no smaller area is left to send.
    hasDirty_ = false;
}

void ScratchCard::EndPress() {
    // The press state is cleared before the event, so a listener finds the card already released.
    pressed_ = false;
    scratching_ = false;
    lastInput_ = engine::Time::TimeSinceStart();
    OnPressEnded.Invoke();
    SetEffectsStatus(false, true);
}

void ScratchCard::Update() {
    const auto* input = engine::Input::Current();
    if (!input || !inputEnabled_ || !CoverVisible()) {
        if (pressed_ && !inputEnabled_) EndPress();
        return;
    }
    const engine::Vector2 screen = input->MousePosition();
    engine::Vector2 cell;
    const bool over = CellOf(screen, cell);
    // A press must begin on the card, but it lasts until release even when the pointer leaves.
    if (input->GetMouseButtonDown(0) && over) {
        pressed_ = true;
        scratching_ = true;
        lastInput_ = engine::Time::TimeSinceStart();
        // Starting and ending in the same cell makes the first segment zero long, so a mere tap
        // still erases one stamp.
        lastCell_ = cell;
        OnPressStarted.Invoke();
    }
    if (!pressed_) return;
    if (input->GetMouseButtonUp(0) || !input->GetMouseButton(0)) {
        EndPress();
        return;
    }
    lastInput_ = engine::Time::TimeSinceStart();
    if (scratching_) {
        // The segment may leave the card; cells outside it are skipped.
        const engine::Vector2 to = over ? cell : lastCell_;
        EraseLine(lastCell_, to);
        lastCell_ = to;
        OnErasing.Invoke({screen.x, screen.y, 0});
    }
    const float progress = ErasedFraction();
    // Only growth switches the sound on here; a frame with less leaves the status as it is, and
    // the end of the press pauses it.
    if (progress - lastReported_ >= kSoundGrowth) SetEffectsStatus(true, true);
    // Stored before the report, so a listener that resets the card keeps its zero.
    lastReported_ = progress;
    if (Progress) Progress->Report(progress);
}
