#pragma once

#include <string>

#include "platform/support/RecordedService.h"

namespace platform {

// Starts a mail to an address with a subject and body, in the desktop's or phone's mail program.
class MailComposer : public RecordedService {
public:
    // The mailto: link handed on; empty when the address was refused.
    virtual std::string Compose(const std::string& to, const std::string& subject, const std::string& body) = 0;
};

}  // namespace platform
