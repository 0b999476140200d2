#pragma once

namespace Kestrelwood::Constants {

// Server paths and field names of the card game's web service.
class RESTApiConstants {
public:
    static constexpr const char* RESEND_OTP = "resend_otp";
    static constexpr const char* IS_PROFILE_CREATED = "is_profile_created";
};

}  // namespace Kestrelwood::Constants
