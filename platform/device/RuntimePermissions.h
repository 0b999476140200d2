#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/support/MainThreadPoster.h"
#include "platform/support/RecordedService.h"

namespace platform {

// Runtime permissions (microphone, storage, notifications). A desktop grants everything unless a test or
// a scripted run (`--microphone-permission`) says otherwise. The request's answer arrives on a later
// frame, as the phone's dialog would give it.
class RuntimePermissions : public RecordedService {
public:
    // The phone dialog's three answers.
    enum class Answer { Granted, Denied, DeniedAndDontAskAgain };
    // How a permission stands before the child is asked and what the dialog answers.
    struct Stance {
        bool granted = true;
        Answer answer = Answer::Granted;
    };
    static constexpr const char* kMicrophone = "android.permission.RECORD_AUDIO";

    explicit RuntimePermissions(engine::World& world);

    bool HasPermission(const std::string& permission);
    void RequestPermission(const std::string& permission, std::function<void(bool granted)> done);
    // The same request, told apart by the dialog's answer.
    void RequestPermissionAnswer(const std::string& permission, std::function<void(Answer)> answered);

    // Scripting: the answer for this permission from now on.
    void Script(const std::string& permission, bool granted) {
        scripted_[permission] = {granted, granted ? Answer::Granted : Answer::Denied};
    }
    void Script(const std::string& permission, Stance stance) { scripted_[permission] = stance; }
    // The switch's words: "granted", "ask" (not yet granted; the dialog grants), "denied", "never-ask".
    static std::optional<Stance> StanceNamed(const std::string& name);

private:
    Stance StanceOf(const std::string& permission) const;

    MainThreadPoster poster_;
    std::map<std::string, Stance> scripted_;
};

}  // namespace platform
