#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "learning_games/balloon_pop/ItemType.h"

// A category button of balloon pop's menu area.
class BalloonMenuItem : public engine::Component {
public:
    ItemType itemType = ItemType::ALPHABET;

protected:
    // A button shrunk while its category opened comes back at full size.
    void OnDisable() override { GetTransform()->SetLocalScale({1, 1, 1}); }
};
