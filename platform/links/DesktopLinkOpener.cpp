/*
 * Lets web links through to the desktop's opener and counts those it could start.
 */
#include "DesktopLinkOpener.h"

#include "DesktopOpener.h"
#include "UrlText.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace platform {

DesktopLinkOpener::DesktopLinkOpener(engine::World& world, const PlatformSettings& settings)
    : windowRun_(settings.windowRun) {
    calls_.SetClock(&world.GetClock());
}

bool DesktopLinkOpener::OpenUrl(const std::string& url) {
    const bool accepted = UrlText::IsWebLink(url);
    // Recorded before the refusal, so refused links are listed too, with accepted = false.
    calls_.Record("OpenUrl", {{"url", url}, {"accepted", accepted}});
    if (!accepted) {
        engine::Log::Warning("[links] refused to open a link that is not http or https (scheme \"" +
                             UrlText::Scheme(url) + "\")");
        return false;
    }
    // The result tells that the link was accepted, not that it opened: a headless run returns true
    // and leaves opened_ at 0.
    if (windowRun_ && DesktopOpener::Open(url)) ++opened_;
    return true;
}

}  // namespace platform
