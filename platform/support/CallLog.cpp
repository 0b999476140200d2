/*
 * Keeps calls in arrival order and searches them by exact method name.
 */
#include "CallLog.h"

#include <algorithm>

#include "engine/core/Clock.h"

namespace platform {

void CallLog::Record(std::string method, nlohmann::json args) {
    // Without a clock the frame is recorded as 0.
    calls_.push_back(PlatformCall{std::move(method), std::move(args), clock_ ? clock_->FrameCount() : 0});
}

std::vector<PlatformCall> CallLog::CallsTo(std::string_view method) const {
    std::vector<PlatformCall> found;
    for (const auto& call : calls_) {
        if (call.method == method) found.push_back(call);
    }
    return found;
}

std::size_t CallLog::Count(std::string_view method) const {
    return static_cast<std::size_t>(
        std::count_if(calls_.begin(), calls_.end(), [&](const PlatformCall& call) { return call.method == method; }));
}

const PlatformCall* CallLog::Last(std::string_view method) const {
    // Searches from the back, so the newest match is found first. The pointer refers into calls_,
    // so a later Record or Clear can invalidate it.
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it) {
        if (it->method == method) return &*it;
    }
    return nullptr;
}

}  // namespace platform
