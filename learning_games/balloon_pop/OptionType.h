#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "learning_games/balloon_pop/AnswerType.h"
#include "learning_games/balloon_pop/ItemType.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// One answer of the category in the option area along the top: its text, its picture or its colour.
class OptionType : public engine::Component {
public:
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Image> image;
    int currentType = 0;
    AnswerType answer;
    bool isOptionCompleted = false;

    void SetOption(ItemType type, const AnswerType& value);
    bool IsThisCorrectOption(const AnswerType& value) const;
    void SetCompleted() { isOptionCompleted = true; }
    bool IsThisOptionCompleted() const { return isOptionCompleted; }
};
