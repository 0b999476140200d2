#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "AdTypes.h"
#include "platform/support/RecordedService.h"

namespace platform {

// The mobile ads network. Every answer and ad event arrives on a later frame through the main-thread
// queue. While a full-screen ad shows, the app's input is blocked (the event system asks InputBlocked).
class AdsNetwork : public RecordedService {
public:
    // Starts the network once; `done` runs when it is ready, whatever each mediated network says.
    virtual void Initialize(const RequestConfiguration& configuration, std::function<void()> done) = 0;
    virtual void Load(AdKind kind, const std::string& unit, const AdRequest& request,
                      std::function<void(const AdLoadResult&)> done) = 0;
    virtual bool CanShowAd(int adId) const = 0;
    // Shows a loaded full-screen ad once; it reports through the handlers.
    virtual void Show(int adId, AdShowHandlers handlers) = 0;
    virtual void Destroy(int adId) = 0;

    virtual int CreateBanner(const std::string& unit, BannerSize size, BannerPosition position) = 0;
    virtual void LoadBanner(int bannerId, const AdRequest& request, std::function<void(const AdLoadResult&)> done) = 0;
    virtual void HideBanner(int bannerId) = 0;
    virtual void ShowBanner(int bannerId) = 0;
    virtual void DestroyBanner(int bannerId) = 0;
    virtual std::optional<BannerState> Banner(int bannerId) const = 0;
    virtual std::vector<BannerState> Banners() const = 0;

    // The full-screen ad on screen now, if any.
    virtual std::optional<AdKind> ShowingFullScreen() const = 0;
    bool InputBlocked() const { return ShowingFullScreen().has_value(); }
};

}  // namespace platform
