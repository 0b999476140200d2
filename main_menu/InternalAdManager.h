#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "foundation/singletons/OnDemandSingleton.h"

namespace engine {
class GameObject;
class Image;
class JsonRecord;
}  // namespace engine

// The data-driven house promotion: its promotions come from the built-in text resource at jsonPath
// ({"promoJsonDatas": [{"marketUrlPath": ..., "panelSpritePath": ...}]}); Show needs LoadData first.
class InternalAdManager : public MBSingleton<InternalAdManager> {
public:
    struct PromoJsonData {
        std::string marketUrlPath;
        std::string panelSpritePath;
        void ReadJson(const engine::JsonRecord& json);
    };
    struct PromoJsonDatas {
        std::vector<PromoJsonData> promoJsonDatas;
        void ReadJson(const engine::JsonRecord& json);
    };
    struct PromoData {
        std::string marketUrl;
        engine::SpritePtr panelSprite;
    };

    PromoJsonDatas promoJsonDatas;
    std::vector<PromoData> promoData;
    engine::Ref<engine::Image> panelImage;
    engine::Event<> onPanelClosed;
    engine::Ref<engine::GameObject> panelObject;
    int currentElement = -1;
    std::string jsonPath = "InternalAd/PromoData";

    // A missing or damaged resource leaves no promotions, with one log line.
    void LoadData();
    // Nothing to show without promotions: the panel stays hidden and onPanelClosed runs at once.
    void Show();
    // An entry is a package id, opened as its store page, or a link, opened only for https and the store.
    void OnClick();
    void OnClose();
};
