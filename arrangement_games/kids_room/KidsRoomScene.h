#pragma once

// Builder of the kids room "KidsRoomArrangement": the picker of the three rooms, the room furnished from
// the category menu, and the result with the room's picture. Portrait screens get a layout of their own.
class KidsRoomScene {
public:
    static constexpr const char* kName = "KidsRoomArrangement";

    static void Build();
};
