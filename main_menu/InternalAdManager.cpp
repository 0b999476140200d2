/*
 * Loads promotions from a JSON text resource and shows a random one on a panel that can be reused.
 * LoadData turns the records into addresses and sprites, Show draws an index, and OnClick opens
 * the entry at that index. onPanelClosed runs both after a close and when there was nothing to
 * show, so a waiting caller can continue either way.
 */
#include "main_menu/InternalAdManager.h"

#include <fstream>
#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/data/JsonRecord.h"
#include "engine/ui/Image.h"
#include "foundation/catalogues/RecordList.h"
#include "foundation/catalogues/ResourcePath.h"
#include "foundation/resources/ResourceSprites.h"
#include "main_menu/MarketURLHelper.h"
#include "ui/popups/ExternalLink.h"

void InternalAdManager::PromoJsonData::ReadJson(const engine::JsonRecord& json) {
    json.Read("marketUrlPath", marketUrlPath);
    json.Read("panelSpritePath", panelSpritePath);
}

void InternalAdManager::PromoJsonDatas::ReadJson(const engine::JsonRecord& json) {
    GameData::RecordList::Read(json, "promoJsonDatas", promoJsonDatas);
}

void InternalAdManager::LoadData() {
    // Emptied before reading, so a failed reload leaves no promotions instead of the earlier ones.
    promoJsonDatas = {};
    promoData.clear();
    const auto file = ResourcePath::TextResource(jsonPath);
    std::ifstream in;
    if (file) in.open(*file, std::ios::binary);
    const std::string text = in ? std::string(std::istreambuf_iterator<char>(in), {}) : std::string();
    auto loaded = in ? engine::JsonRecord::Load<PromoJsonDatas>(text) : std::nullopt;
    if (!loaded) {
        engine::Log::Warning("House promotions: no readable promotions at " + jsonPath);
        return;
    }
    promoJsonDatas = std::move(*loaded);
    for (const auto& entry : promoJsonDatas.promoJsonDatas)
        promoData.push_back({entry.marketUrlPath, ResourceSprites::Load(entry.panelSpritePath)});
}

void InternalAdManager::Show() {
    if (promoData.empty()) {
        engine::Log::Warning("House promotions: nothing to show");
        onPanelClosed.Invoke();
        return;
    }
    if (auto* panel = panelObject.Get()) panel->SetActive(true);
    GetGameObject()->SetActive(true);
    currentElement = engine::Random::Range(0, static_cast<int>(promoData.size()));
    if (auto* image = panelImage.Get())
        image->SetSprite(promoData[static_cast<std::size_t>(currentElement)].panelSprite);
}

void InternalAdManager::OnClick() {
    // currentElement is -1 until the first successful Show, so an earlier click opens nothing.
    if (currentElement < 0 || static_cast<std::size_t>(currentElement) >= promoData.size()) return;
    const std::string& url = promoData[static_cast<std::size_t>(currentElement)].marketUrl;
    // A package id contains no colon, while a link has one after its scheme, so this one character
    // decides the route.
    if (url.find(':') == std::string::npos) {
        MarketURLHelper::OpenMarketUrl(url, PromotionType::Promo);
    } else {
        ExternalLink::Open(url);
    }
}

void InternalAdManager::OnClose() {
    // Only hidden, so a later Show can use the same panel and the data already loaded.
    if (auto* panel = panelObject.Get()) panel->SetActive(false);
    onPanelClosed.Invoke();
}
