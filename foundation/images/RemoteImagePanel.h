#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "foundation/cache/EFailureReason.h"
#include "ui/panels/UIPanel.h"

class BRInternet;

// The lazy picture loading that UIRemoteImage and UIRemoteImageTest share: one picture by URL (through the
// download cache) or by built-in resource path, loaded 1.5 s after the panel comes into view, when its URL
// is set (if so configured) or when the internet comes back. The panel checks its own visibility.
//
// Leaving the view or being disabled releases only this panel's own callbacks; a download that other
// callers share goes on for them (and still fills the cache). A panel shows at most one picture in its life.
class RemoteImagePanel : public UIPanel {
public:
    static constexpr double kVisibleLoadDelay = 1.5;
    static constexpr const char* kLoadImageCall = "LoadImage";
    static constexpr const char* kFailLog = "Fail to download : ";
    static constexpr const char* kTooSmallLog = "Texture Size too small";
    // Raw pixel data shorter than this is what a picture that failed to decode leaves.
    static constexpr std::size_t kMinTextureBytes = 1000;

    std::string _imageUrl;
    bool isLoadOnRecieveUrl = false;
    bool isLoadOnVisible = true;
    std::function<void()> OnPictureLoaded;
    bool isLocal = false;
    std::shared_ptr<engine::Texture> downloadedTex;

    RemoteImagePanel() { CheckForVisiblity = true; }
    // A copy takes the fields and the picture, never a request in flight.
    RemoteImagePanel(const RemoteImagePanel& other);

    void LoadImage();
    void OnVisible() override;
    void OnInvisible() override;
    void OnInternetStatusChange(bool newStatus);

    // True while a request of this panel waits in the download cache.
    bool IsWaiting() const { return waiting_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    void StoreUrl(const std::string& url, bool local);
    // Puts the picture that arrived on the display element, when there is one.
    virtual void ShowPicture(const std::shared_ptr<engine::Texture>& texture) = 0;
    // Whether a texture under kMinTextureBytes is shown all the same (it is logged either way).
    virtual bool ShowsSmallPictures() const = 0;

private:
    void OnTextures(const std::optional<std::vector<std::shared_ptr<engine::Texture>>>& textures);
    void OnFailure(EFailureReason reason, const std::string& text);
    // Takes this panel's callbacks off every batch it waits for.
    void ReleaseRequest();

    engine::Ref<BRInternet> internet_;
    bool waiting_ = false;
    std::string requestedUrl_;
};
