#pragma once

#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Routine.h"
#include "engine/core/Ref.h"
#include "foundation/catalogues/OtherAppCollection.h"
#include "ui/panels/UIPanel.h"

namespace engine {
class GameObject;
}
class AudioController;

// The maker's other apps, one icon a frame from the remote other-apps catalogue, built each time the
// panel opens and destroyed when it closes. Callers pass the parental gate first.
class OtherAppUI : public UIPanel {
public:
    static constexpr double kFirstIconDelay = 0.5;
    static constexpr double kOpenerLockSeconds = 1.2;
    static constexpr const char* kSoundTag = "MoreApps";

    static OtherAppUI* Instance() { return instance_.Get(); }

    // Set in the scene.
    engine::Ref<engine::GameObject> AppIconPrefab;
    engine::Ref<AudioController> audioController;
    engine::Ref<engine::GameObject> AppContainer;
    engine::Ref<engine::GameObject> MoreAppUi;

    GameData::OtherAppCollection _otherAppCollection;
    std::vector<GameData::OtherAppData> _otherAppDatas;
    bool askParentalControls = false;

    void OpenPanel(bool askParental);
    void ClosePanel();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine Populate();
    void SetOpenerInteractable(bool on);
    void ClearIcons();

    engine::Coroutine populating_;
    static inline engine::Ref<OtherAppUI> instance_;
};
