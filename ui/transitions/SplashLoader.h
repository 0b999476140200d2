#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "ui/transitions/SpinnerOverlay.h"

namespace engine {
class Text;
}

// The start-up's counted spinner overlay (template "SplashLoader"), with the content version under it.
// Unlike UILoader it is not kept across scene loads by itself, stays where a scene placed it, and its
// spinner ignores the time scale. Its start marks the app as entered ("isFirstEntry" 0) and asks for 60
// frames a second.
class SplashLoader : public SpinnerOverlay<SplashLoader> {
public:
    static constexpr const char* kTemplatePath = "SplashLoader";
    static constexpr const char* kDuplicateLog = "Deleting duplicate";
    static constexpr bool kPlaceOnlyWhenMade = true;
    static constexpr const char* kVersionPrefix = "Content Version: ";
    static constexpr int kTargetFrameRate = 60;

    // Set in the template.
    engine::Ref<engine::Text> VersionText;

    virtual void initilizeLoader();
    void StartLoader() override;
    // Shows "Content Version: " + text the first time; later calls leave the shown text.
    void SetVersion(const std::string& text);
    void OnAppFirstRun();

protected:
    void Awake() override;
    void Start() override;
};
