#pragma once

namespace brm::ads {

// One network's full-screen ad: asked to load, shown, and whether it is loaded.
class IFullScreenAd {
public:
    virtual ~IFullScreenAd() = default;
    virtual void RequestAd() = 0;
    virtual void ShowAd() = 0;
    virtual bool IsAdReady() const = 0;
};

}  // namespace brm::ads
