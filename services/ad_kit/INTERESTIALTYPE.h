#pragma once

namespace brm::ads {

enum class INTERESTIALTYPE { SHOW = 0, HIDE = 1 };

}  // namespace brm::ads
