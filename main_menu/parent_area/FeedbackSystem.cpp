/*
 * Runs the form's two pages and turns the typed message into a mail. Initialize opens the form on
 * the rating page; accepting to help swaps in the suggestion page, and Send composes the mail,
 * closes everything and shows the thanks. The form and its suggestion page each hook the back key
 * separately, and each hook has to be taken off again when its part closes. The mail helpers are
 * static and need no open form.
 */
#include "main_menu/parent_area/FeedbackSystem.h"

#include <sys/utsname.h>

#include <cctype>
#include <fstream>

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/InputField.h"
#include "foundation/localization/LocalizedText.h"
#include "foundation/state/LocalDataManager.h"
#include "main_menu/parent_area/FeedbackTemplate.h"
#include "platform/Platform.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/back_key/HardwareInputManager.h"
#include "ui/dialogs/UIPopupBox.h"

namespace {
constexpr const char* kLine = "\r\n";
constexpr const char* kStars = "*********************************";
}  // namespace

engine::GameObject* FeedbackSystem::BuildTemplate(engine::Transform* parent) { return FeedbackTemplate::Build(parent); }

std::string FeedbackSystem::OperatingSystem() {
    utsname names{};
    // On failure the struct holds no usable names, so a fixed word goes into the mail instead.
    if (uname(&names) != 0) return "unknown";
    return std::string(names.sysname) + " " + names.release;
}

std::string FeedbackSystem::MailSubject() {
    const auto* application = engine::Application::Current();
    const auto* data = LocalDataManager::Instance();
    const std::string product = data && data->IsHopscape ? "Merrowin" : "Mossy Pip";
    // With no running application the version part stays empty and the subject ends after "Ver: ".
    return product + " Ver: " + (application ? application->Version() : std::string());
}

std::string FeedbackSystem::DeviceModel() {
    // The maker's product name where the firmware gives one, else the machine's architecture.
    std::ifstream product("/sys/class/dmi/id/product_name");
    std::string model;
    // A file that can't be read leaves the model empty, and a line of nothing but spaces is empty
    // after the trim below; both fall through to the machine name from uname.
    std::getline(product, model);
    while (!model.empty() && std::isspace(static_cast<unsigned char>(model.back()))) model.pop_back();
    if (!model.empty()) return model;
    utsname names{};
    return uname(&names) == 0 ? std::string(names.machine) : std::string("unknown");
}

std::string FeedbackSystem::MailBody(const std::string& message, const DeviceDetails& device) {
    // The device's identifier stays out of the mail: the app is for children.
    std::string body;
    for (const std::string& line :
         {std::string("Suggestion/Message : "), std::string(), std::string("Message:"), message, std::string(),
          std::string(kStars), std::string("Device Details-"), std::string(), "Device Model: " + device.model,
          "Device Type: " + device.type, "Device OS: " + device.operatingSystem, std::string(), std::string(kStars)}) {
        // Empty strings in the list become blank lines, and the last line gets its CR LF as well.
        body += line + kLine;
    }
    return body;
}

void FeedbackSystem::ActivatePanel(bool quick) {
    UIPanel::ActivatePanel(quick);
    // Removed before it is added, so activating a form that is already open still leaves a single
    // back key handler.
    HardwareInputManager::OnBack.Remove(this, &FeedbackSystem::Close);
    HardwareInputManager::OnBack.Add(this, &FeedbackSystem::Close);
}

void FeedbackSystem::DeactivatePanel(bool quick) {
    UIPanel::DeactivatePanel(quick);
    HardwareInputManager::OnBack.Remove(this, &FeedbackSystem::Close);
}

void FeedbackSystem::Close() { DeactivatePanel(false); }

void FeedbackSystem::Initialize() {
    // The form first: its first showing runs the pages' set-up, which hides them.
    ActivatePanel(false);
    // The rating page is shown and the suggestion page hidden at each opening, so a form left on
    // the suggestion page starts from the question again.
    if (RatingPanel) RatingPanel->ActivatePanel(false);
    if (SuggestionPanel) SuggestionPanel->DeactivatePanel(false);
    // Opening the form already stores the count of 14 that Later stores, so closing it with the
    // back key has the same effect on the count.
    engine::PlayerPrefs::SetInt(kRateUsSessionKey, kLaterSessions);
}

void FeedbackSystem::OnPressLater() {
    DeactivatePanel(false);
    engine::PlayerPrefs::SetInt(kRateUsSessionKey, kLaterSessions);
}

void FeedbackSystem::OnPressAcceptHelp() {
    if (RatingPanel) RatingPanel->DeactivatePanel(false);
    UIPanel* suggestion = SuggestionPanel.Get();
    if (!suggestion) return;
    // Takes off the handlers of an earlier showing first. The two keys below are about to be
    // overwritten, and a handler whose key is lost could no longer be removed.
    CloseSuggestion();
    suggestion->CheckForVisiblity = true;
    suggestionClosed_ = suggestion->OnBecomeInvisible.Add([this] { CloseSuggestion(); });
    // A lambda can't be named again for removal as a member function can, so its key is kept for
    // CloseSuggestion.
    suggestionBack_ = HardwareInputManager::OnBack.Add([this] {
        if (SuggestionPanel) SuggestionPanel->DeactivatePanel(false);
    });
    suggestion->ActivatePanel(false);
}

void FeedbackSystem::CloseSuggestion() {
    if (!SuggestionPanel) return;
    // Only unhooks the page and doesn't hide it; callers that want it gone deactivate it
    // themselves.
    SuggestionPanel->CheckForVisiblity = false;
    HardwareInputManager::OnBack.Remove(suggestionBack_);
    SuggestionPanel->OnBecomeInvisible.Remove(suggestionClosed_);
}

void FeedbackSystem::OnPressSend() {
    // Goes first because it reads the message field, composes the mail and then empties the field.
    OnFeedbackFinish();
    // Unhooked before the page is deactivated, so hiding it here doesn't call back into
    // CloseSuggestion.
    CloseSuggestion();
    if (SuggestionPanel) SuggestionPanel->DeactivatePanel(false);
    DeactivatePanel(false);
    if (auto* dialog = UIPopupBox::Instance()) {
        dialog->SetDataOk(LocalizedText::GetLocalizedText(kThanksTag).value_or(kThanksText),
                          EDialogBoxSizes::Medium_Landscape, nullptr);
    }
}

void FeedbackSystem::OnFeedbackFinish() {
    const std::string body =
        MailBody(Message ? Message->GetText() : std::string(), {DeviceModel(), kDeviceType, OperatingSystem()});
    // The event carries fixed words only; the parent's message goes into the mail and not into
    // analytics.
    Brelmor::Analytics::AnalyticsManager::LogEvent("external_events", "selected", "feedback");
    if (auto* world = engine::World::Current())
        world->Service<platform::Platform>().Get<platform::MailComposer>().Compose(kSupportMailbox, MailSubject(),
                                                                                   body);
    // Emptied only after the body has been built from it, so the next opening starts with a blank
    // field.
    if (Message) Message->SetText("");
    if (auto* data = LocalDataManager::Instance()) data->SaveData().FeedbackData.SetRatingStatus(true);
}
