/*
 * Passes the link to ExternalLink and returns its answer.
 */
#include "ui/kit/LinkOpener.h"

#include "ui/popups/ExternalLink.h"

namespace Kestrelwood::Common {

bool LinkOpener::OpenNewWindow(const std::string& url) { return ExternalLink::Open(url); }

}  // namespace Kestrelwood::Common
