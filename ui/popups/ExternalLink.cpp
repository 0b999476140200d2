#include "ui/popups/ExternalLink.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "platform/Platform.h"
#include "platform/links/UrlText.h"

namespace {
// Plain http is refused too: a remote catalogue must not send a child to a page anyone on the way can change.
constexpr std::string_view kAllowedSchemes[] = {"https", "market"};
}  // namespace

bool ExternalLink::IsAllowed(std::string_view url) {
    const std::string scheme = platform::UrlText::Scheme(url);
    if (scheme == "market") {
        // One argument for the opener: no spaces or control characters.
        return std::none_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; }) &&
               url.size() > std::string_view("market:").size();
    }
    return std::find(std::begin(kAllowedSchemes), std::end(kAllowedSchemes), scheme) != std::end(kAllowedSchemes) &&
           platform::UrlText::IsWebLink(url);
}

bool ExternalLink::Open(std::string_view url) {
    if (!IsAllowed(url)) {
        engine::Log::Warning("Refused to open link: " + std::string(url));
        return false;
    }
    auto* world = engine::World::Current();
    if (!world) return false;
    return world->Service<platform::Platform>().Get<platform::LinkOpener>().OpenUrl(std::string(url));
}
