#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "foundation/catalogues/ScratchingBookCollection.h"
#include "learning_games/scratch/ScratchingActivityTable.h"
#include "learning_games/shell/LearningRound.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

class AudioController;
class EraseProgress;
class ScratchCard;
class ScratchingActData;

// The scratch-to-reveal scene's controller: one picture per round under a cover the child rubs away; the
// pictures scratched free are remembered in the state record and skipped when the next one is picked.
class ScratchingActivityManager : public engine::Component {
public:
    std::shared_ptr<const ScratchingActData> data;
    engine::Ref<engine::Image> Buffer1;
    engine::Ref<AudioController> AudController;
    engine::Ref<engine::Button> ArrowNext;
    engine::Ref<engine::Button> ArrowPrev;
    engine::Ref<engine::Button> ResetButton;
    std::vector<engine::Ref<engine::GameObject>> Arrows;
    engine::Ref<engine::GameObject> particleSystem;
    // The built-in catalogue as the scene read it; none when it is missing (its reader has said so).
    std::optional<GameData::ScratchingBookCollection> Config;
    engine::Ref<ScratchCard> scratchCard;
    engine::Ref<EraseProgress> eraseProgress;
    engine::Ref<engine::GameObject> scratchCardSurface;
    bool hasReachedThreshold = false;
    bool canGoBack = true;
    std::optional<GameData::ScratchingBookPage> currentBookPage;
    int currentImageIndex = 0;
    bool OnLoadedFromfinish = false;
    std::vector<engine::Ref<engine::GameObject>> ControllerObjects;

    // The picture an arrow leads to from `current` of `count`: the previous one for kPreviousArrow (the next
    // from the first), else the next; always inside the list, wrapping round.
    static int ArrowTarget(int argument, int current, int count);
    // Key of picture `index` in the state record's scratched set.
    static std::string ScratchedKey(int index);

    // Pictures that have both a picture and a catalogue page.
    int Count() const;
    bool IsScratched(int index) const;
    bool AllScratched() const;

    void LoadNewImage(int index);
    void OnClickLeftOrRight(int index);
    void Reset(bool clean);
    void OnThresholdReached(float progress);
    void OnComplete(float progress);
    void MainMenu();
    void ToggleParticleSystem(bool show);
    void MoveParticleSystem(engine::Vector3 point);
    void SetTextureRandomly();
    engine::SpritePtr GetRandomTopImage() const;
    void TogglePrevAndNextUI();
    void TogglePrevNext(bool show);
    void ToggleControllersStatus(bool show);
    void DisplayCanvas();
    void DisableLoader();

protected:
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    void SearchNextImage(int from);
    void LoadNextImage();
    void ShowPicture(int index);
    void Save();
    // Back to the selection; `why` (when not empty) is the one log line.
    void LeaveBroken(const std::string& why);

    bool completed_ = false;
    LearningRound round_{ScratchingActivityTable::kProfile};
};
