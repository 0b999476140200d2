#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "ui/popups/Popup.h"

namespace engine {
class Canvas;
class Image;
}  // namespace engine

// The popup host of a scene: opens popups from templates over a dimming backdrop and keeps the open
// popups and their backdrops paired, last opened on top.
class BaseScene : public engine::Component {
public:
    static constexpr const char* kBackdropName = "PanelBG";
    static constexpr double kFadeSeconds = 0.2;
    static constexpr float kDimAlpha = 0.5859375f;
    static constexpr const char* kEmptyLog = "No popup in Queue";

    // Set in the scene.
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Canvas> popupCanvas;
    engine::Ref<engine::GameObject> BgParent;
    engine::Ref<engine::GameObject> PopupParent;

    std::vector<engine::Ref<engine::GameObject>> currentPopups;
    std::vector<engine::Ref<engine::GameObject>> currentPanels;

    // Shown a few frames later; every popup gets a backdrop, whatever `darkenBackground` says.
    template <class T>
    void OpenPopup(const std::string& popupName, std::function<void(T*)> onOpened = {}, bool darkenBackground = true) {
        static_assert(std::is_base_of_v<Popup, T>);
        OpenAny(
            popupName,
            [onOpened = std::move(onOpened)](engine::GameObject* popup) {
                if (onOpened) onOpened(popup->GetComponent<T>());
            },
            darkenBackground);
    }

    // Removes the topmost popup entry and the topmost backdrop.
    void ClosePopup();
    // Removes the entries of `popup`; the topmost ones when it is not on the stack.
    void ClosePopup(engine::GameObject* popup);
    void CloseCurrentPopup();
    void CloseAllPopup();

private:
    void OpenAny(const std::string& popupName, std::function<void(engine::GameObject*)> onOpened,
                 bool darkenBackground);
    engine::Routine OpenPopupAsync(std::string popupName, std::function<void(engine::GameObject*)> onOpened);
    engine::GameObject* MakeBackdrop(const std::string& popupName);
    void RemoveEntriesAt(std::size_t index);
    engine::Routine FadeIn(engine::Ref<engine::Image> image, double time);
    engine::Routine FadeOut(engine::Ref<engine::Image> image, double time, std::function<void()> onComplete);
    static bool ShowsNoDimming(const std::string& popupName);
};
