#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "ui/dialogs/OverlaySingleton.h"

namespace engine {
class Text;
}

// The app-wide toast: a short text above every scene, hidden again after the seconds asked for (or, with
// none, when KillToast is called). A new toast replaces the one shown and its pending hide. Headless runs
// report each as "[toast] TEXT".
class UIToastNotification : public OverlaySingleton<UIToastNotification> {
public:
    static constexpr const char* kContainerName = "ToastContainer";
    static constexpr const char* kTemplatePath = "Toast";

    static inline engine::WorldFlag& isSpawnedAlready = OverlaySingleton<UIToastNotification>::IsSpawnedAlready;

    engine::Ref<engine::Text> _ToastText;
    int CriticalLayerSortingOrder = 1005;

    static void TriggerToast(const std::string& text, float seconds);
    static void KillToast();

    engine::Text* GetToastText() const { return _ToastText.Get(); }
    // The text shown now; empty while hidden.
    const std::string& CurrentText() const { return text_; }

    void Show(const std::string& text, float seconds);
    void Hide();

private:
    void SetText(const std::string& text);

    std::string text_;
};
