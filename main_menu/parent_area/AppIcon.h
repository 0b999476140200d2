#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/catalogues/OtherAppData.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class UIRemoteImage;

// One app of the more-apps list: its name, its thumbnail and, on a tap, its store link. The link comes
// from a remote catalogue, so it opens only when it is an https or store link.
class AppIcon : public engine::Component {
public:
    // Set in the template.
    engine::Ref<engine::Text> AppNameText;
    engine::Ref<engine::Button> ClickButton;
    engine::Ref<UIRemoteImage> ThumbnailImage;

    GameData::OtherAppData Data;
    bool askParentalControls = false;

    void SetData(const std::string& name, const std::string& thumbnailUrl, const std::string& storeLink,
                 const std::string& otherStoreLink, const std::string& thirdStoreLink, bool askParental);
    void OnClick();
};
