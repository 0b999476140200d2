#pragma once

#include <string>

#include "main_menu/PromotionType.h"

// Opens an app's page in the store by its market id.
class MarketURLHelper {
public:
    static constexpr const char* kMarketPrefix = "market://details?id=";

    // Nothing is reported back; a refused link leaves one log line.
    static void OpenMarketUrl(const std::string& marketId, PromotionType type);
};
