#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "ui/hints/HintPulse.h"

namespace engine {
class GameObject;
}

// The guided category hint of a game's vertical menu: it pulses the first category, and each newly used
// option name moves it on to the next category in menu order (never back), scrolling the menu from the
// third step on in the games whose menu does not fit. The item drag handlers call NextAnim or
// ChekingMenuOptionName after a right drop; the category button calls StopAnimation.
class MenuButtonAnimation : public engine::Component {
public:
    static inline engine::Ref<MenuButtonAnimation> instance;

    static constexpr double kRandomizationDelay = 0.4;
    static constexpr double kFirstAnimDelay = 0.5;
    static constexpr int kScrollFromStep = 3;
    // Scenes whose menu shows every category, so the hint never scrolls it.
    static constexpr std::array<std::string_view, 10> kScenesWithoutScroll = {
        "BakeryMain",  "JuicerMain",    "PBPMain",       "IcecreamMaker", "PetSaloonMain", "BirthdayPartyArrangement",
        "FarmAnimals", "FlowerShopNew", "KidsMusicMain", "BabyPhoneMain"};

    // Set in the scene.
    engine::Ref<engine::GameObject> ContentParentObj;  // its children are the category buttons
    int id = 0;
    bool FirstClick = true;  // true: no pulse running
    engine::Ref<engine::GameObject> randomObject;
    std::vector<engine::Ref<engine::GameObject>> mylist;
    int Count = 0;
    engine::Vector3 StarAnimPos = HintPulse::kDefaultSwing;
    engine::Vector3 EndAnimPos = HintPulse::kDefaultRest;
    engine::Vector3 ResetPos = HintPulse::kDefaultRest;
    float Speed = HintPulse::kDefaultSeconds;
    float NextAnimSpeed = 0.2f;
    float ScrollVal = 0.0f;
    std::vector<std::string> MyStringlist;

    void RandomizationOfChild();
    void StartAnim();
    void StopAnimation();
    void ScrollButtonPressed();
    void NextAnim(const std::string& optionName);
    void ChekingMenuOptionName(const std::string& optionName);

protected:
    void Start() override;

private:
    void EnableVerticalLayout();
    void ScrollMenu();

    HintPulse pulse_;
};
