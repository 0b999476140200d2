#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "foundation/cache/EFailureReason.h"
#include "foundation/singletons/GenericDontDestroyOnLoad.h"

// Reads the new-content notice NEW_CONTENT_DATA ("content index|picture address|time text") when it
// starts and raises RemoteContentActive for the main menu's new-content badge while the announced content
// has not been seen. The preference "activityIndex" holds the index of the last seen content plus one.
class RemoteContentChecker : public GenericDontDestroyOnLoad<RemoteContentChecker> {
public:
    static constexpr const char* kActivityIndexKey = "activityIndex";

    // The three parts of a notice.
    struct Notice {
        int index = 0;
        std::string picture;
        std::string time;
    };

    int RemoteActivityIndx_Content = 0;
    int ActivityIndex_Content = 0;
    bool RemoteContentActive = false;
    static inline engine::Ref<RemoteContentChecker> instance;
    std::string contentTime;

    // Decides RemoteContentActive; an empty or unreadable notice leaves it as it is.
    void DownloadAndLoadContent();
    // Fetches the announced picture afresh; once it has arrived the content counts as seen.
    void OpenContentUi();
    // A picture that cannot be had is ignored, and the content is not marked as seen.
    void OnFailed(EFailureReason reason, const std::string& text);

    // None for fewer than three parts or a first part that is no whole number.
    static std::optional<Notice> ReadNotice(std::string_view text);

protected:
    void Start() override;
};
