#pragma once

#include "arrangement_games/kids_room/RoomArrange.h"

// The living room's furniture animations.
class LivingRoomArranges : public RoomArrange {};
