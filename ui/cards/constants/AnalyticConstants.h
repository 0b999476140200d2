#pragma once

namespace Kestrelwood::Constants {

// Names of the card game's analytics events.
class AnalyticConstants {
public:
    static constexpr const char* CERTIFICATE_CLICKED = "certificate_clicked";
    static constexpr const char* HELP_CLICKED = "help_clicked";
    static constexpr const char* TERMS_POLICY_CLICKED = "terms_policy_clicked";
};

}  // namespace Kestrelwood::Constants
