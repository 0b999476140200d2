/*
 * Shows one answer as either a label or a picture and compares answers by their sprite.
 */
#include "learning_games/balloon_pop/OptionType.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void OptionType::SetOption(ItemType type, const AnswerType& value) {
    currentType = static_cast<int>(type);
    answer = value;
    const bool asText = type == ItemType::ALPHABET || type == ItemType::NUMBER;
    if (engine::Image* picture = image.Get()) {
        picture->SetEnabled(!asText);
        picture->SetSprite(value.sprite);
        if (type == ItemType::COLOR) picture->SetColor(value.colorOfSprite);
    }
    if (engine::Text* label = text.Get()) {
        label->SetEnabled(asText);
        label->SetText(value.text);
    }
}

bool OptionType::IsThisCorrectOption(const AnswerType& value) const {
    // Names are compared, not pointers, so two sprite objects with one name match; a missing
    // sprite on either side gives false.
    return answer.sprite && value.sprite && answer.sprite->Name() == value.sprite->Name();
}
