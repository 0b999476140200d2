#include "main_menu/MarketURLHelper.h"

#include "ui/popups/ExternalLink.h"

void MarketURLHelper::OpenMarketUrl(const std::string& marketId, PromotionType /*type*/) {
    // The id may come from a remote catalogue: the link goes through the same scheme check as any other.
    ExternalLink::Open(kMarketPrefix + marketId);
}
