#pragma once

#include <functional>
#include <string>

#include "platform/support/RecordedService.h"

namespace platform {

struct UpdateInfo {
    bool ok = true;  // false: the store could not be asked (error says why)
    std::string error;
    bool available = false;
    int priority = 0;
    bool immediateAllowed = false;
    bool flexibleAllowed = false;
};

struct UpdateOptions {
    bool immediate = false;  // else flexible
    bool allowAssetPackDeletion = false;
};

enum class UpdateState { Pending, Downloading, Downloaded, Installing, Installed, Failed, Canceled };
enum class UpdateResult { Succeeded, Canceled, Failed, NotAvailable };

// The store's in-app update. Answers, states and the result arrive on later frames.
class StoreUpdate : public RecordedService {
public:
    virtual void GetUpdateInfo(std::function<void(const UpdateInfo&)> done) = 0;
    virtual void StartUpdate(const UpdateOptions& options, std::function<void(UpdateState)> onState,
                             std::function<void(UpdateResult)> done) = 0;
};

}  // namespace platform
