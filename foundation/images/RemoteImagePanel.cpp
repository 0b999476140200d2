#include "foundation/images/RemoteImagePanel.h"

#include "engine/core/Log.h"
#include "foundation/cache/FileManager.h"
#include "foundation/reachability/BRInternet.h"
#include "ui/utilities/DelegatesExtensions.h"

namespace {

// Queries may carry keys; the log gets the address only.
std::string WithoutQuery(const std::string& url) { return url.substr(0, url.find('?')); }

}  // namespace

RemoteImagePanel::RemoteImagePanel(const RemoteImagePanel& other)
    : UIPanel(other),
      _imageUrl(other._imageUrl),
      isLoadOnRecieveUrl(other.isLoadOnRecieveUrl),
      isLoadOnVisible(other.isLoadOnVisible),
      OnPictureLoaded(other.OnPictureLoaded),
      isLocal(other.isLocal),
      downloadedTex(other.downloadedTex) {}

void RemoteImagePanel::OnEnable() {
    internet_ = BRInternet::Instance();
    if (BRInternet* internet = internet_.Get()) {
        internet->onStatusChanged.Add(this, &RemoteImagePanel::OnInternetStatusChange);
    }
}

void RemoteImagePanel::OnDisable() {
    ReleaseRequest();
    // A load still scheduled would send a request whose answer reaches a disabled panel.
    CancelInvoke(kLoadImageCall);
    if (BRInternet* internet = internet_.Get()) {
        internet->onStatusChanged.Remove(this, &RemoteImagePanel::OnInternetStatusChange);
    }
    internet_ = nullptr;
}

void RemoteImagePanel::StoreUrl(const std::string& url, bool local) {
    _imageUrl = url;
    isLocal = local;
}

void RemoteImagePanel::LoadImage() {
    if (_imageUrl.empty() || downloadedTex) return;
    if (waiting_) {
        // Asking again for the same picture would only hear the same answer twice.
        if (requestedUrl_ == _imageUrl) return;
        ReleaseRequest();
    }
    engine::Ref<RemoteImagePanel> self(this);
    auto done = [self](const std::optional<std::vector<std::shared_ptr<engine::Texture>>>& textures) {
        if (self) self->OnTextures(textures);
    };
    if (isLocal) {
        FileManager::GetLocalImage(done,
                                   [self](EFailureReason reason) {
                                       if (self) self->OnFailure(reason, std::string());
                                   },
                                   {_imageUrl});
        return;
    }
    FileManager* files = FileManager::Instance();
    if (!files) return;
    waiting_ = true;
    requestedUrl_ = _imageUrl;
    files->GetImage(done, this,
                    [self](EFailureReason reason, const std::string& text) {
                        if (self) self->OnFailure(reason, text);
                    },
                    nullptr, true, {_imageUrl});
}

void RemoteImagePanel::OnTextures(const std::optional<std::vector<std::shared_ptr<engine::Texture>>>& textures) {
    waiting_ = false;
    // An earlier request may still answer after a picture has arrived: the first picture stays.
    if (downloadedTex) return;
    // An absent built-in resource answers with an empty entry: nothing arrived.
    if (!textures || textures->empty() || !textures->front()) {
        OnFailure(EFailureReason::TECHNICAL, std::string());
        return;
    }
    downloadedTex = textures->front();
    DelegatesExtensions::SafeInvoke(OnPictureLoaded);
    if (downloadedTex->RawDataSize() < kMinTextureBytes) {
        engine::Log::AppError(kTooSmallLog);
        if (!ShowsSmallPictures()) return;
    }
    ShowPicture(downloadedTex);
}

void RemoteImagePanel::OnFailure(EFailureReason /*reason*/, const std::string& /*text*/) {
    waiting_ = false;
    engine::Log::AppError(kFailLog + WithoutQuery(_imageUrl));
}

void RemoteImagePanel::OnVisible() {
    if (!isLoadOnVisible) return;
    Invoke(kLoadImageCall, kVisibleLoadDelay, [this] { LoadImage(); });
}

void RemoteImagePanel::OnInvisible() {
    if (_imageUrl.empty()) return;
    CancelInvoke(kLoadImageCall);
    if (!waiting_) return;
    // Only this panel stops waiting; others that asked for the same picture still get it.
    ReleaseRequest();
    OnFailure(EFailureReason::SELF, FileManager::kCancelled);
}

void RemoteImagePanel::OnInternetStatusChange(bool newStatus) {
    if (newStatus) LoadImage();
}

void RemoteImagePanel::ReleaseRequest() {
    if (!waiting_) return;
    waiting_ = false;
    if (FileManager::HasInstance()) FileManager::Instance()->RemoveReference(this);
}
