#pragma once

namespace Kestrelwood::Common {

// What the page stack and the page registry take; every one in the app is a Page.
class IPage {
public:
    virtual ~IPage() = default;
};

}  // namespace Kestrelwood::Common
