/*
 * Finds the layer animator for a clip by its name; an unknown name gives nullptr.
 */
#include "arrangement_games/pizza_burger_pasta/BurgerAnimations.h"

#include <string_view>

engine::Animator* BurgerAnimations::AnimatorFor(std::string_view clip) const {
    if (clip == "TopBunAnimation") return TopBun.Get();
    // The length of 13 admits "Veg1Animation" but not "VegPattyAnimation", which has 17 and goes
    // on to the patty test.
    if (clip.starts_with("Veg") && clip.size() == 13 && clip.ends_with("Animation")) return Vegetables.Get();
    if (clip.find("Patty") != std::string_view::npos) return Patty.Get();
    if (clip == "ChedderAnimation" || clip == "MozzrillaAnimation" || clip == "PermesanAnimation") return Cheese.Get();
    return nullptr;
}
