/*
 * Sends all three severities through one helper, which joins tag and message and hands the line to
 * the app log.
 */
#include "ui/pages/TaggedLogger.h"

#include <string>

#include "engine/core/Log.h"

namespace Kestrelwood::Common {

namespace {

void Write(engine::Log::Level level, std::string_view tag, std::string_view message) {
    // Tested before the line is built, so a switched-off log costs no string work here.
    if (!engine::Log::AppLogEnabled()) return;
    std::string line(tag);
    line += ": ";
    line += message;
    engine::Log::App(level, line);
}

}  // namespace

void TaggedLogger::Log(std::string_view tag, std::string_view message) const {
    Write(engine::Log::Level::Info, tag, message);
}

void TaggedLogger::LogWarning(std::string_view tag, std::string_view message) const {
    Write(engine::Log::Level::Warning, tag, message);
}

void TaggedLogger::LogError(std::string_view tag, std::string_view message) const {
    Write(engine::Log::Level::Error, tag, message);
}

}  // namespace Kestrelwood::Common
