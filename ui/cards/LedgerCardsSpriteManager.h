#pragma once

#include <map>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "ui/cards/constants/CardSuit.h"

namespace Kestrelwood::Common {

// The sprite of each card suit, as placed in the scene.
class LedgerCardsSpriteManager : public engine::Component {
public:
    engine::SpritePtr spadeSuitSprite;
    engine::SpritePtr heartSuitSprite;
    engine::SpritePtr clubsSuitSprite;
    engine::SpritePtr diamondSuitSprite;

    // The mapped sprite; none for NONE, an unknown suit or a suit without a sprite.
    engine::SpritePtr GetSuitSprite(Constants::CardSuit suit) const;

protected:
    void Awake() override;

private:
    std::map<Constants::CardSuit, engine::SpritePtr> _suitSprites;
};

}  // namespace Kestrelwood::Common
