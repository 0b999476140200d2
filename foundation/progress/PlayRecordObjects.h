#pragma once

namespace engine {
class GameObject;
}

// Places the child's play record app-wide: one object kept across scene loads carrying the play
// statistics, the level tracker and the profile with its avatar pictures. Kept, so the play timer is not
// reset by every scene switch.
class PlayRecordObjects {
public:
    static constexpr const char* kObjectName = "PlayRecord";

    static engine::GameObject* Build();
};
