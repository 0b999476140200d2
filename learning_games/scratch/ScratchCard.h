#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {
class AudioSource;
class RawImage;
class RectTransform;
}  // namespace engine

class EraseProgress;

// Our scratch card: a cover over the card's rectangle that the finger rubs away with a brush. The cover is a
// grid of cells; progress is the erased share of all cells (0..1), reported every frame the finger erases.
// It plays a looping scratching sound while progress grows, only with the app's Sound switch on.
class ScratchCard : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::RawImage> Surface;
    engine::Ref<EraseProgress> Progress;
    std::shared_ptr<const engine::AudioClip> ScratchSound;
    int MaskWidth = 256;
    int MaskHeight = 192;
    float BrushSize = 96;  // card units across

    // Press started, press ended, and the world point while the finger erases.
    engine::Event<> OnPressStarted;
    engine::Event<> OnPressEnded;
    engine::Event<engine::Vector3> OnErasing;

    bool InputEnabled() const { return inputEnabled_; }
    // Off also ends a press in progress.
    void SetInputEnabled(bool on);
    bool IsScratching() const { return scratching_; }
    void SetScratching(bool on) { scratching_ = on; }
    // False while input is off; else whether the last press, hold or release is at least `seconds` ago.
    bool IsInputIdle(double seconds) const;
    // Clears everything erased and pauses the sound.
    void ResetCard();
    void SetCoverVisible(bool visible);
    bool CoverVisible() const;
    // A new cover picture (drawn over the whole card); clears what was erased.
    void SetCover(const engine::SpritePtr& cover);
    // The brush's shape: cells under its opaque pixels are erased.
    void SetEraseTexture(const engine::SpritePtr& brush);
    // On resumes the scratching sound (when not playing and Sound is on), off pauses it; without `withSound`
    // only the status is stored.
    void SetEffectsStatus(bool on, bool withSound);
    bool SoundStatus() const { return soundStatus_; }
    bool IsSoundPlaying() const;
    float ErasedFraction() const;
    // Erases along a segment given in cells.
    void EraseLine(engine::Vector2 from, engine::Vector2 to);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    bool CellOf(engine::Vector2 screen, engine::Vector2& cell) const;
    void Stamp(engine::Vector2 cell);
    void BuildStamp();
    void Redraw();
    void EndPress();
    void Flush();

    bool inputEnabled_ = true;
    bool scratching_ = false;
    bool pressed_ = false;
    bool soundStatus_ = true;
    double lastInput_ = -1e9;
    engine::Vector2 lastCell_{};
    float lastReported_ = 0.0f;
    std::shared_ptr<engine::Texture> texture_;
    std::vector<engine::Color32> cover_;
    std::vector<bool> erased_;
    std::size_t erasedCount_ = 0;
    engine::SpritePtr brush_;
    std::vector<std::pair<int, int>> stamp_;
    float stampCells_ = -1;
    engine::RectInt dirty_{};
    bool hasDirty_ = false;
    engine::Ref<engine::AudioSource> sound_;
};
