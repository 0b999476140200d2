#pragma once

#include <array>
#include <string>

#include "foundation/constants/AppSettings.h"

// The letters of the join-the-dots pictures and the parts of the feedback mail link.
class Constant {
public:
    static constexpr std::array<char, 26> ALPHABETS{'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M',
                                                    'N', 'O', 'P', 'Q', 'R', 'S', 'T', 'U', 'V', 'W', 'X', 'Y', 'Z'};
    static constexpr const char* MAILPREFIX = "mailto:";
    static const std::string& MAILADDRESS() { return AppSettings::SupportMailAddress; }
};
