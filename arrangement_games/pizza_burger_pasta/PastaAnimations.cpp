/*
 * Picks the pasta layer whose animator holds a given clip, by comparing exact clip names. The
 * names have to match those PBPTable gives for Player::Pasta.
 */
#include "arrangement_games/pizza_burger_pasta/PastaAnimations.h"

#include <string_view>

engine::Animator* PastaAnimations::AnimatorFor(std::string_view clip) const {
    if (clip == "RedAnimation" || clip == "YellowAnimation" || clip == "GreenAnimation") return Sauce.Get();
    if (clip == "PepperPasthaAnimation" || clip == "Veg1PasthaAnimation" || clip == "Veg2PasthaAnimation" ||
        clip == "OlivesPasthaAnimation")
        return Vegetables.Get();
    if (clip == "ChedderPasthaAnimation" || clip == "MozrilaPasthaAnimation" || clip == "PermesanPasthaAnimation")
        return Cheese.Get();
    if (clip == "ChickenAnimation" || clip == "CornAnimation" || clip == "PanneerAnimation" ||
        clip == "SalamiAnimation")
        return Toppings.Get();
    // A new pasta clip needs adding to a list above, or it ends here with no animator.
    return nullptr;
}
