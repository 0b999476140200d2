#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/support/RecordedService.h"

namespace platform {

// A read or write's outcome. A missing record is a success with exists = false.
struct CloudRecordResult {
    enum class Status { Succeeded, Cancelled, Failed };
    Status status = Status::Succeeded;
    std::string error;
    bool exists = false;
    std::string json;  // the raw JSON value read
    bool Succeeded() const { return status == Status::Succeeded; }
};

// The cloud's realtime database of JSON values by path ("table/user id"). Answers arrive on later frames.
class CloudRecordStore : public RecordedService {
public:
    using Done = std::function<void(const CloudRecordResult&)>;

    virtual void Set(const std::string& path, const std::string& rawJson, Done done) = 0;
    virtual void Get(const std::string& path, Done done) = 0;

    // Segments of letters, digits, '_', '-' and '.', joined by '/', none of them "." or ".."; one trailing
    // '/' (an empty last segment, as "performance_json/") is allowed. At most 256 characters.
    static bool IsValidPath(std::string_view path);
};

}  // namespace platform
