#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Ref.h"
#include "foundation/singletons/GenericDontDestroyOnLoad.h"

// Compares the remote REMOTE_VERSION with the app's version once, when it starts, and raises RemoteVersion
// when the two differ; the main menu reads it for its update badge and panel (and shows them only when the
// app's version is also the lower one). Offers the yes-no dialog that leads to the app's store page.
class RemoteUpdateChecker : public GenericDontDestroyOnLoad<RemoteUpdateChecker> {
public:
    static constexpr const char* kUpdateText =
        "We have found a new update. Please press YES to go to our Appstore page";

    float RemoteUpdateValue = 0.0f;
    float CurrentUpdateValue = 0.0f;
    bool RemoteVersion = false;
    static inline engine::Ref<RemoteUpdateChecker> instance;

    // Never sets the flag back to false.
    void CheckVerAndShowPanel();
    void OpenUPdateUi();

    // A version text read as a decimal number ("1.19" is 1.19) whatever the locale; none when the whole
    // text is no number.
    static std::optional<float> ReadVersion(std::string_view text);
    // The running app's version as a number.
    static std::optional<float> AppVersionValue();

protected:
    void Start() override;
};
