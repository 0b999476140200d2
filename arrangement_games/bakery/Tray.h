#pragma once

#include <vector>

#include "arrangement_games/bakery/BakeryStep.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
}

// The batter is poured: the cake tin takes one pour, the cupcake tray ("CupCakeTray") four, one cup at a
// time, the cookie tray ("CookieTray") two; the recipe moves on a while after the last.
class Tray : public BakeryStep {
public:
    static constexpr const char* kCupcakeTray = "CupCakeTray";
    static constexpr const char* kCookieTray = "CookieTray";
    static constexpr int kCupcakeLastPour = 3;
    static constexpr int kCookieLastPour = 1;

    // Set in the scene; each may be unset.
    engine::Ref<engine::GameObject> anim;
    engine::Ref<engine::GameObject> disableImg;
    engine::Ref<engine::Image> img;
    engine::SpritePtr spriteToSet;
    engine::Ref<engine::Image> imagetoChange;
    // The batter in the bowl first, then what the pour empties; what the poured tray shows.
    std::vector<engine::Ref<engine::GameObject>> disableObjets;
    std::vector<engine::Ref<engine::GameObject>> enableObjects;
    engine::Ref<engine::GameObject> transformToSet;
    std::vector<engine::Ref<engine::GameObject>> CupCakeBatterObjects;
    std::vector<engine::Ref<engine::GameObject>> CupCakeBatterAnimObj;
    std::vector<engine::Ref<engine::GameObject>> CookieBatterObjects;
    std::vector<engine::Ref<engine::GameObject>> CookieBatterAnimObj;
    int BatterAnimCounter = 0;
    int CookieAnimCounter = 0;

    void OnStateStart() override;
    void OnChangeState() override;
    // The mixer's batter in the bowl.
    void ShowBatterInBowl();
    // Each ends a pour and starts the next, or moves on after the last.
    void CupcakePourSwitch();
    void CookiePourSwitch();

private:
    engine::Routine StartPouring();
    void PourSwitch(std::vector<engine::Ref<engine::GameObject>>& filled,
                    std::vector<engine::Ref<engine::GameObject>>& pours, int& counter, int lastPour);
    void FirstPourSetUp();
    void TakeShape();
    void MoveOn();
    void PlayPourSound(double delay);
    bool ended_ = false;
};
