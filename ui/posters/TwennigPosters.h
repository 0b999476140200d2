#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// The start-up posters. After the first delay it starts the online start-up (TheAllMotherOfInit's
// Initialize) on every run; on the very first run it then shows the edition's posters one after another
// and marks them seen ("PostersSeen") once the last one shows; on later runs it shows one closing picture
// instead. It also starts the menu music, and plays the logo's sound once the start-up sound has ended. Survives the
// switch to the main menu, which destroys it.
class TwennigPosters : public engine::Component {
public:
    static constexpr const char* kPostersSeenKey = "PostersSeen";
    // The start-up component's clip played while the splash's logo shows.
    static constexpr const char* kLogoTag = "logo";

    // Set in the scene.
    std::vector<engine::Ref<engine::GameObject>> PostersList;           // Mossy Pip
    std::vector<engine::Ref<engine::GameObject>> PostersList_Merrowin;  // Merrowin
    engine::Ref<engine::Image> PoserBase;                               // not used
    int i = 0;
    float PosterDelayTimer = 2.0f;
    engine::Ref<engine::GameObject> MotherofIntObj;
    std::string PackageName;
    std::vector<engine::Ref<engine::GameObject>> SplashScreens;  // 0 Mossy Pip, 1 Merrowin
    std::vector<engine::Ref<engine::GameObject>> targetImage;    // 0 Merrowin, 1 Mossy Pip

    // Starts the sequence again from its first step.
    void OpenPosters();

protected:
    void Start() override;

private:
    engine::Routine Posters();
    engine::Routine PosterSwitcher();
    engine::Routine LaterRun();
    engine::Routine LogoSound();
    void InitializeStartup();
    void PlayMenuMusic();
    static bool IsMerrowin();
    static void Show(const std::vector<engine::Ref<engine::GameObject>>& list, std::size_t index);
};
