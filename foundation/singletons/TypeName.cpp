/*
 * Turns the compiler's type names into readable ones: demangled first, then written with points,
 * then cut down to the simple name.
 */
#include "foundation/singletons/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string TypeName::Demangle(const char* mangled) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so the pointer has to be released with
    // free, not delete.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

std::string TypeName::StripNamespaces(const std::string& name) {
    // Template arguments may hold "::" too; only the part before the first '<' is stripped.
    const auto bracket = name.find('<');
    const auto head = name.substr(0, bracket);
    const auto colon = head.rfind("::");
    if (colon != std::string::npos) return name.substr(colon + 2);
    // "a.b.Box<c.D>" has the head "a.b.Box", whose last point is at 3, so "Box<c.D>" is returned.
    const auto point = head.rfind('.');
    return point == std::string::npos ? name : name.substr(point + 1);
}

std::string TypeName::WithPoints(const std::string& name) {
    std::string out;
    out.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name.compare(i, 2, "::") == 0) {
            out += '.';
            // Steps over the second colon of the pair.
            ++i;
        } else {
            out += name[i];
        }
    }
    return out;
}
