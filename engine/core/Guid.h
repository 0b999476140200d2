#pragma once

#include <string>

namespace engine {

// Random (version 4) identifiers as text: "xxxxxxxx-xxxx-4xxx-Nxxx-xxxxxxxxxxxx", lower-case hex, N one of
// 8, 9, a, b. Drawn from their own generator, so seeding Random for a test never repeats them.
class Guid {
public:
    static std::string NewText();
};

}  // namespace engine
