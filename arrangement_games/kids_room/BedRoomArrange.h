#pragma once

#include "arrangement_games/kids_room/RoomArrange.h"

// The bed room's furniture animations.
class BedRoomArrange : public RoomArrange {};
