#pragma once

#include "arrangement_games/kids_room/RoomArrange.h"

// The dining room's furniture animations.
class DiningRoomArrange : public RoomArrange {};
