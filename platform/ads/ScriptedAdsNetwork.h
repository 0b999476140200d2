#pragma once

#include <map>
#include <memory>

#include "AdsNetwork.h"
#include "AdsScript.h"
#include "platform/support/MainThreadPoster.h"

namespace platform {

// A fake ads network run by a script: fill or no-fill per unit with a load delay, CanShowAd on or off,
// and per kind a show that closes after a time, fails to open, or grants or withholds the reward. Each
// request is recorded with its extras and the run's request configuration. Headless runs print
// `[ad] KIND` once per full-screen ad that opens.
class ScriptedAdsNetwork : public AdsNetwork {
public:
    explicit ScriptedAdsNetwork(engine::World& world, AdsScript script = {});

    AdsScript& Script() { return script_; }

    void Initialize(const RequestConfiguration& configuration, std::function<void()> done) override;
    void Load(AdKind kind, const std::string& unit, const AdRequest& request,
              std::function<void(const AdLoadResult&)> done) override;
    bool CanShowAd(int adId) const override;
    void Show(int adId, AdShowHandlers handlers) override;
    void Destroy(int adId) override;

    int CreateBanner(const std::string& unit, BannerSize size, BannerPosition position) override;
    void LoadBanner(int bannerId, const AdRequest& request, std::function<void(const AdLoadResult&)> done) override;
    void HideBanner(int bannerId) override;
    void ShowBanner(int bannerId) override;
    void DestroyBanner(int bannerId) override;
    std::optional<BannerState> Banner(int bannerId) const override;
    std::vector<BannerState> Banners() const override;

    std::optional<AdKind> ShowingFullScreen() const override;

private:
    struct LoadedAd {
        AdKind kind;
        std::string unit;
        bool shown = false;
    };
    struct Showing {
        int adId;
        AdKind kind;
    };

    nlohmann::json RequestRecord(AdKind kind, const std::string& unit, const AdRequest& request) const;
    void Open(int adId, AdKind kind, const AdShowScript& show, const std::shared_ptr<AdShowHandlers>& handlers);

    MainThreadPoster poster_;
    AdsScript script_;
    std::optional<RequestConfiguration> configuration_;
    std::map<int, LoadedAd> ads_;
    std::map<int, BannerState> banners_;
    std::optional<Showing> showing_;
    int nextId_ = 1;
};

}  // namespace platform
