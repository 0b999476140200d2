#include "Log.h"

#include <cstdio>
#include <utility>

namespace engine {

Log::Sink& Log::CurrentSink() {
    static Sink sink;
    return sink;
}

void Log::Write(Level level, std::string_view message) {
    if (const auto& sink = CurrentSink()) {
        sink(level, message);
        return;
    }
    static constexpr const char* kPrefix[] = {"", "warning: ", "error: "};
    std::fprintf(stderr, "%s%.*s\n", kPrefix[static_cast<int>(level)], static_cast<int>(message.size()),
                 message.data());
}

Log::Sink Log::SetSink(Sink sink) { return std::exchange(CurrentSink(), std::move(sink)); }

}  // namespace engine
