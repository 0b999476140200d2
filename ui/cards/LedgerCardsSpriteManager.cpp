/*
 * Copies four sprite fields into a map by suit in Awake, which GetSuitSprite then searches.
 */
#include "ui/cards/LedgerCardsSpriteManager.h"

namespace Kestrelwood::Common {

using Constants::CardSuit;

void LedgerCardsSpriteManager::Awake() {
    // A sprite assigned to a field later does not reach the map until Awake runs again.
    _suitSprites.clear();
    _suitSprites[CardSuit::SPADE] = spadeSuitSprite;
    _suitSprites[CardSuit::HEART] = heartSuitSprite;
    _suitSprites[CardSuit::CLUB] = clubsSuitSprite;
    _suitSprites[CardSuit::DIAMOND] = diamondSuitSprite;
}

engine::SpritePtr LedgerCardsSpriteManager::GetSuitSprite(CardSuit suit) const {
    auto found = _suitSprites.find(suit);
    return found == _suitSprites.end() ? nullptr : found->second;
}

}  // namespace Kestrelwood::Common
