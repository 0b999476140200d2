#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

// The popup that shows the announced picture and the time left until the new content arrives. Closing it
// (back key or its close button) counts the notice as answered and refreshes the main menu's badge.
class RemoteContentPopUpBox : public engine::Component {
public:
    static constexpr const char* kTimeLeftText = "New content will added soon. Time left for the new content :- ";

    engine::Ref<engine::RawImage> mainImage;
    engine::Ref<engine::Text> text;

    void SetData(std::shared_ptr<engine::Texture> picture, const std::string& timeText);
    void Close();

    bool IsShown() const;

protected:
    void Awake() override;

private:
    void Show(bool shown);

    engine::Ref<engine::CanvasGroup> canvasGroup_;
};
