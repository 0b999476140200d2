#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/RunReset.h"
#include "ui/pages/Page.h"

namespace engine {
class Image;
class ScrollRect;
class Text;
}  // namespace engine

class MerrowinActivityType;

// The hub's main page: a tile per category, laid out by the hub's layout record, and the level bar. The
// back key (while the page's object is enabled) and the hub's back button leave the hub for the wheel by
// reloading "MainMenu", once the hub's entry slide has run.
class MainPanel : public Kestrelwood::Common::Page {
public:
    static constexpr const char* kShownLevelKey = "ShownLevel";

    static inline engine::Ref<MainPanel> Instance;
    // The row's place, kept across reloads of the menu.
    static inline float lastRectPosition = 0.0f;
    static inline const engine::RunReset runReset_ = engine::RunReset::Restoring(lastRectPosition);

    // Set in the scene.
    engine::Ref<engine::ScrollRect> mainPanelScrollRect;
    engine::Ref<engine::Text> _levelText;
    engine::Ref<engine::Text> _starText;
    engine::Ref<engine::Image> _starFillBar;
    std::vector<engine::Ref<MerrowinActivityType>> listOfActivity;
    // Where the row starts again when the hub is left by the back key.
    float StartPosition = 0.0f;

    void OnPageClosed() override;
    void OnPageOpened() override;

    void OnAndroidBack();
    void BackButtonClicked();
    void MainPanelAdd();
    void QuitApplication();

    // The bar's fill for a level and its stars: the stars over the level's 25 stars per level.
    static float StarFill(int level, int stars);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool leftByBack_ = false;
};
