#pragma once

#include <string>

#include "platform/support/RecordedService.h"

namespace engine {
class World;
}

namespace platform {

// The system clipboard while SDL's video subsystem is up (a window run); otherwise a value kept in the
// process, so headless runs and tests never touch the user's clipboard.
class Clipboard : public RecordedService {
public:
    explicit Clipboard(engine::World& world);

    void SetText(const std::string& text);
    std::string GetText();

private:
    std::string inProcess_;
};

}  // namespace platform
