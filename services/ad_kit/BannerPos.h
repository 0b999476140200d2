#pragma once

namespace brm::ads {

// Where a banner shows.
enum class BannerPos { TOP = 0, BOTTOM = 1 };

}  // namespace brm::ads
