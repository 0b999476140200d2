#pragma once

#include <string>

#include "engine/core/Component.h"

// The interactive rhymes' gallery controller. While enabled it answers the back key by leaving for the main
// menu; disabled, it takes back only its own answer, so the back handlers of screens around it stay.
class InteractiveRhymeController : public engine::Component {
public:
    static constexpr const char* kNoInternet = "No Internet Connection!!!";

    // The tile tapped last: its rhyme's scene name.
    std::string InteractiveRhyme;

    void OnClick(const std::string& sceneName);
    // Stores the rhyme's name and loads its scene; a load that fails says so in a dialog.
    void LoadAdsOrScene(const std::string& sceneName);
    void MainMenu();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
