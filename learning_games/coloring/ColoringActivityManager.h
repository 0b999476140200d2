#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RunReset.h"
#include "engine/events/IPointerClickHandler.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "learning_games/coloring/ColoringActivityTable.h"
#include "learning_games/shell/LearningRound.h"

namespace engine {
class Button;
class Camera;
class GameObject;
class Image;
class RawImage;
class RectTransform;
class ScrollRect;
class Texture;
class Transform;
}  // namespace engine

class AudioController;
class ColorPrefab;
class ColoringData;
class UIPanel;

// The colouring book of the scene "ColoringActivity": a line picture shown through two cross-fading
// buffers, a palette of paint buckets, tap to fill the enclosed area, page arrows that turn after an
// interstitial, and a save that flashes, lays the watermark over the picture and writes a JPEG to the
// gallery; only a save the gallery confirms flies to the gallery icon and says so in the toast. Nothing of
// the colouring survives a page turn or leaving the scene. Placed on the picture's panel, whose click it takes.
class ColoringActivityManager : public engine::Component, public engine::IPointerClickHandler {
public:
    static constexpr int totalPixelSize = 1024 * 768;
    static constexpr const char* kActivitySelection = "ActivitySelection";

    struct PixelPoint {
        int x = 0;
        int y = 0;
        bool operator==(const PixelPoint&) const = default;
    };

    // Set in the scene.
    std::shared_ptr<const ColoringData> coloringData;
    // Makes one palette item under the parent given (the palette's template).
    std::function<ColorPrefab*(engine::Transform* parent)> colorPalettePrefab;
    engine::Ref<engine::Button> ScreenshotButton;
    engine::Ref<engine::RawImage> Buffer1;
    engine::Ref<engine::RawImage> Buffer2;
    engine::Ref<engine::Transform> PaletteContainer;
    engine::Ref<UIPanel> FlashPanel;
    engine::Ref<AudioController> AudController;
    int ImageWidth = 1024;
    int ImageHeight = 768;
    engine::Ref<engine::Transform> SnapshotParentObject;
    engine::Ref<engine::Button> ArrowNext;
    engine::Ref<engine::Button> ArrowPrev;
    engine::Ref<engine::Image> GalleryTransform;
    engine::Ref<engine::ScrollRect> scrollRect;
    std::vector<engine::Ref<engine::GameObject>> Arrows;
    engine::Ref<engine::RectTransform> ColoringPanel;

    // The working picture.
    std::vector<engine::Color32> Colors;
    std::shared_ptr<engine::Texture> Duplicate;
    engine::Ref<engine::RawImage> activeBuffer;
    std::vector<engine::Ref<ColorPrefab>> TempDataObj;
    bool onFirstEntry = false;

    // Every visit starts at the first picture.
    static inline int ImageIndex = 0;
    static inline engine::Ref<ColoringActivityManager> ColorActivity;
    static inline const engine::RunReset runReset_ = engine::RunReset::Restoring(ImageIndex);

    // The previous (-1), same (0) or next (+1) picture, fresh.
    void LoadNewImage(int direction);
    void OnPointerClick(engine::PointerEventData& eventData) override { OnClickCanvas(eventData); }
    void OnClickCanvas(const engine::PointerEventData& eventData);
    void OnClickScreenShot();
    // Leaves for the activity selection screen (back button and back key).
    void MainMenu();
    void ResetColorActitiviy();
    void DisplayCanvas(bool dontSwitchBuffer);
    // A palette pick's click: a second after the scene's first pick, on the next frame after that.
    void PlayPaletteClick();

    // The outline flags of the current picture: true where the picture as loaded is a line pixel.
    const bool* OutLine() const { return outLine_.get(); }
    // The tap's picture pixel: `local` is a point of the picture's rectangle `rect`, mapped onto a
    // width x height texture and held inside it.
    static PixelPoint TapToPixel(const engine::Rect& rect, engine::Vector2 local, int width, int height);
    // "<product>_<UTC ticks>.jpg": ticks are 100 ns steps since 1 January of year 1.
    static std::string SavedFileName(const std::string& product, std::int64_t unixMicroseconds);
    // The album and file prefix of saved pictures.
    static std::string ProductName();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void BuildPalette();
    void PreparePicture();
    void ShowArrowsLater();
    // The flash is over or the gallery answered; the flight starts when both hold and the write succeeded.
    void AfterSaveStep();
    void StartFlight();

    LearningRound round_{ColoringActivityTable::kProfile};
    std::unique_ptr<bool[]> outLine_;
    std::optional<bool> saved_;
    bool flashDone_ = false;
    bool saving_ = false;
};
