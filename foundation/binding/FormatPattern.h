#pragma once

#include <string>
#include <string_view>

#include "foundation/utilities/fields/FieldValue.h"

// A composite format pattern with one value, as bindings show numbers in texts: "Score: {0}", "{0:000}",
// "{0:0.00}", "{0,6:N1}", "{{" and "}}" for braces. Numbers take standard formats (D, E, F, G, N, P, R, X
// with an optional precision) or custom ones (0 # . , % ; quoted literals); other values show their text
// form. Invariant culture: "." and "," as separators.
class FormatPattern {
public:
    struct Result {
        std::string text;
        // Empty when the pattern was well formed.
        std::string error;
        bool Ok() const { return error.empty(); }
    };

    static Result Format(std::string_view pattern, const FieldValue& value);
    // One value under a format string alone (the part after ':'), for example "0.00".
    static Result FormatValue(const FieldValue& value, std::string_view format);
};
