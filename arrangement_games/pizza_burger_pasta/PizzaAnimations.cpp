/*
 * Picks the sauce or vegetable animator for a pizza clip by looking the name up in two fixed
 * lists. The lists mirror the clips PBPTable gives for Player::Pizza.
 */
#include "arrangement_games/pizza_burger_pasta/PizzaAnimations.h"

#include <array>
#include <string_view>

engine::Animator* PizzaAnimations::AnimatorFor(std::string_view clip) const {
    static constexpr std::array<std::string_view, 3> kSauces{"RedAnimation", "YellowAnimation", "GreenAnimation"};
    static constexpr std::array<std::string_view, 4> kVegetables{"PepperAnimation", "MixVeg1Animation",
                                                                 "MixVeg2Animation", "OlivesAnimation"};
    for (std::string_view sauce : kSauces) {
        if (clip == sauce) return Sauce.Get();
    }
    for (std::string_view vegetable : kVegetables) {
        if (clip == vegetable) return Vegetable.Get();
    }
    // A clip in neither list, such as a burger's, has no animator here.
    return nullptr;
}
