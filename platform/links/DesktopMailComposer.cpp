/*
 * Builds a mailto link and returns it in every kind of run, opening it only in a window run; an
 * empty result means the address was refused.
 */
#include "DesktopMailComposer.h"

#include <algorithm>

#include "DesktopOpener.h"
#include "UrlText.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace platform {

DesktopMailComposer::DesktopMailComposer(engine::World& world, const PlatformSettings& settings)
    : windowRun_(settings.windowRun) {
    calls_.SetClock(&world.GetClock());
}

bool DesktopMailComposer::IsPlainAddress(const std::string& address) {
    const std::size_t at = address.find('@');
    // Requires exactly one '@' with text on both sides: "a@b" gives at = 1 and 2 >= 3 is false, so
    // it passes, while "a@" stops at 2 >= 2.
    if (at == std::string::npos || at == 0 || at + 1 >= address.size() ||
        address.find('@', at + 1) != std::string::npos)
        return false;
    return std::all_of(address.begin(), address.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '@' || c == '.' ||
               c == '-' || c == '_' || c == '+';
    });
}

std::string DesktopMailComposer::Compose(const std::string& to, const std::string& subject, const std::string& body) {
    calls_.Record("Compose", {{"to", to}, {"subject", subject}, {"body", body}});
    if (!IsPlainAddress(to)) {
        engine::Log::Warning("[mail] refused a mail address that is not a plain address");
        return {};
    }
    // The address goes in unencoded, as its check admits no '?', '&' or '%'. An unencoded '&' in
    // the subject would start a new field.
    const std::string link =
        "mailto:" + to + "?subject=" + UrlText::PercentEncode(subject) + "&body=" + UrlText::PercentEncode(body);
    if (windowRun_) DesktopOpener::Open(link);
    return link;
}

}  // namespace platform
