#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/dialogs/OverlaySingleton.h"

namespace engine {
class GameObject;
class InputField;
class Transform;
}  // namespace engine

// The feedback form, one for the whole run like the parental gate: a rating page (later, help us) and a
// suggestion page whose message goes out as a prepared mail to the maker's support mailbox. The mail
// names the app, its version and the operating system, and nothing that identifies the child's device.
class FeedbackSystem : public OverlaySingleton<FeedbackSystem> {
public:
    static constexpr const char* kContainerName = "FeedbackContainer";
    static constexpr const char* kTemplatePath = "Feedback/Feedback";
    static constexpr const char* kDuplicateLog = "Deleting duplicate";
    static constexpr const char* kSupportMailbox = "support@example.com";
    static constexpr const char* kRateUsSessionKey = "rateUsSessionCount";
    static constexpr int kLaterSessions = 14;
    static constexpr const char* kThanksTag = "OnFinishFeedback";
    static constexpr const char* kThanksText = "Thanks for your feedback!";

    int CriticalLayerSortingOrder = 1000;
    // Set in the template.
    engine::Ref<engine::InputField> Message;
    engine::Ref<UIPanel> RatingPanel;
    engine::Ref<UIPanel> SuggestionPanel;

    void Initialize();
    void OnPressLater();
    void OnPressAcceptHelp();
    void OnPressSend();
    void OnFeedbackFinish();

    // The device lines of the mail.
    struct DeviceDetails {
        std::string model;
        std::string type;
        std::string operatingSystem;
    };
    // What the desktop edition reports as the device type.
    static constexpr const char* kDeviceType = "Desktop";

    // The mail's body, each line ending in CR LF.
    static std::string MailBody(const std::string& message, const DeviceDetails& device);
    static std::string MailSubject();
    static std::string OperatingSystem();
    static std::string DeviceModel();

    void ActivatePanel(bool quick) override;
    void DeactivatePanel(bool quick) override;

    static engine::GameObject* BuildTemplate(engine::Transform* parent);

private:
    void Close();
    void CloseSuggestion();

    engine::HandlerKey suggestionBack_;
    engine::HandlerKey suggestionClosed_;
};
