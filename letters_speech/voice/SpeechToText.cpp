/*
 * Maps an exact permission text to a stored number, then hands the text to listeners.
 */
#include "letters_speech/voice/SpeechToText.h"

#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"

namespace {

struct Report {
    const char* text;
    int stored;
};
constexpr Report kReports[] = {{"Permission Granted", 1}, {"Permission Denied", 0}};

}  // namespace

void SpeechToText::GetPermissionResults(const std::string& result) {
    engine::Log::AppInfo("speech recognition permission: " + result);
    for (const Report& report : kReports)
        if (result == report.text) engine::PlayerPrefs::SetInt(kGrantedKey, report.stored);
    // Raised after the store, so a listener reading the preference finds the new answer.
    onPermissionResult.Invoke(result);
}
