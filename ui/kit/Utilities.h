#pragma once

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class RectTransform;
}

namespace Kestrelwood::Common {

// General conversion and layout helpers of the page kit; not the app's own Utilities.
class Utilities {
public:
    using LocalDateTime = std::chrono::local_time<std::chrono::system_clock::duration>;
    using UtcDateTime = std::chrono::sys_time<std::chrono::system_clock::duration>;
    // Keys in insertion order, each with its value already as text.
    using Dictionary = std::vector<std::pair<std::string, std::string>>;

    static void SetAndStretchToParentSize(engine::RectTransform* rect, engine::RectTransform* parent);
    static void SetAnchorsToMiddle(engine::RectTransform* rect);

    // Local time is the current world's clock offset (UTC when there is no world).
    static LocalDateTime UnixTimeStampToLocalDateTime(double seconds);
    static double ToUnixTimeStamp(LocalDateTime local);
    static double ToUnixTimeStamp(UtcDateTime utc);

    static std::string FormatTime(double seconds);
    static std::string FormatAmount(double amount);
    static std::string GetFormattedAmount(int amount);

    static void LogDictionaryKeys(const Dictionary* dictionary, const std::string& name);
};

}  // namespace Kestrelwood::Common
