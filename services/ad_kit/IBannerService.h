/*
 * Lets callers switch the banner through a single flag.
 */
#pragma once

namespace brm::ads {

class IBannerService {
public:
    virtual ~IBannerService() = default;
    virtual void SetBannerActive(bool active) = 0;
};

}  // namespace brm::ads
