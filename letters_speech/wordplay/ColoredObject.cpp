/*
 * Carries a letter tile from its first set-up to its place in the word. Picking it up aims it at
 * the slot the manager currently wants, reaching that slot compares letters, and a match reports
 * to the manager, fixes the tile to the slot and ends its dragging. Drawing order follows the
 * state: waiting, carried or solved.
 */
#include "letters_speech/wordplay/ColoredObject.h"

#include "activity_framework/finish_screen/Talker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "letters_speech/wordplay/ShadowObject.h"
#include "letters_speech/wordplay/WordPlayManager.h"
#include "letters_speech/wordplay/WordplayTable.h"

namespace WordPlayGame {

void ColoredObject::Init(WordPlayManager* manager, const std::string& letter, engine::SpritePtr sprite,
                         engine::Transform* parentTransform,
                         const std::function<engine::GameObject*(engine::Transform*)>& figure) {
    if (!_spriteR) _spriteR = GetGameObject()->GetComponent<engine::SpriteRenderer>();
    _wordPlayManager = manager;
    range = WordplayTable::kDragRange;
    if (_spriteR) {
        _spriteR->SetSprite(std::move(sprite));
        _spriteR->SetEnabled(true);
    }
    _currentText = letter;
    // Named by letter, so a script or a test finds the tile of each letter.
    GetGameObject()->SetName("Tile_" + letter);
    dragParent = parentTransform;
    if (parentTransform) GetTransform()->SetParent(parentTransform, true);
    // Without an assigned child the figure is made directly under the tile. It has to exist before
    // the sorting call below, which also orders the figure's renderers.
    if (figure) _obj = figure(parent ? parent.Get() : GetTransform());
    SetSorting(SORT_UNSOLVED);
}

// Tile and letter take neighbouring orders: waiting 2 and 3, carried 4 and 5, solved 1 and 2. A
// carried tile thus draws above both layers of the waiting ones.
void ColoredObject::SetSorting(int order) {
    if (_spriteR) _spriteR->SetSortingOrder(order);
    // The letter drawn on the tile stays just above its own tile.
    if (_obj)
        for (auto* renderer : _obj->GetComponentsInChildren<engine::SpriteRenderer>(true))
            renderer->SetSortingOrder(order + 1);
}

void ColoredObject::Grab() {
    if (placed_) return;
    Drag::Grab();
    // The base class may refuse the grab; then neither target nor order changes.
    if (!grabbed) return;
    ShadowObject* slot = _wordPlayManager ? _wordPlayManager->GetCurrentCorrectObject() : nullptr;
    // Chosen at each grab, since the wanted slot moves along as letters are placed. The slot is
    // aimed at whatever its letter; the letter is compared on arrival.
    target = slot ? slot->GetTransform() : nullptr;
    SetSorting(SORT_MOVING);
}

void ColoredObject::Drop() {
    Drag::Drop();
    if (Talker* talker = Talker::Instance()) talker->PlayRandomInCorrectSound();
    SetSorting(SORT_UNSOLVED);
}

void ColoredObject::TargetReached() {
    ShadowObject* slot = _wordPlayManager ? _wordPlayManager->GetCurrentCorrectObject() : nullptr;
    // Compared by letter, not by tile, so with two "L" tiles either one fits a waiting "L" slot. A
    // mismatch leaves the tile's state untouched.
    if (!slot || slot->GetText() != _currentText) return;
    // The slot was fetched before this call, so the tile goes into the slot just checked even if
    // the manager now points to the next one.
    _wordPlayManager->Correct();
    SetSorting(SORT_SOLVED);
    if (_spriteR) _spriteR->SetColor(engine::Color::White());
    ReachedTarget(slot);
    Reset();
}

void ColoredObject::ReachedTarget(ShadowObject* slot) {
    engine::Transform* own = GetTransform();
    own->SetParent(slot->GetTransform(), false);
    // Zero offset and angles relative to the slot put the tile squarely on it, wherever it was let
    // go.
    own->SetLocalPosition({});
    own->SetLocalEulerAngles({});
    slot->Solved();
    // Makes later grabs return at once, in addition to the disabled collider and component below.
    placed_ = true;
    GetGameObject()->SetName("Placed_" + _currentText);
    // Never carried again.
    target = nullptr;
    if (auto* collider = GetGameObject()->GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
    SetEnabled(false);
}

}  // namespace WordPlayGame
