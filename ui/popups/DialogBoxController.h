#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The one place that knows the named popups' templates: opens them on the popup host of the current
// scene (CommonPopupController's baseScene).
class DialogBoxController : public engine::Component {
public:
    static constexpr const char* kNoInternetText = "Please check your interent connection";
    static constexpr const char* kNoHostLog = "No popup host in this scene for ";

    static inline engine::Ref<DialogBoxController> Instance;

    void OpenNoInternetPopup();
    void OpenResultScreenPopup(std::function<void()> Oncomplete = {});
    void OpenTutorialPopup();
    void OpenDecoratePopup();
    void OpenPromoPopup(const std::string& ThumbnailLink, const std::string& StoreUrl);
    void OpenPermissionPopup(const std::string& Message, std::function<void()> action = {});

protected:
    void Start() override;
};
