#pragma once

namespace Kestrelwood::Constants {

// The actions of a turn. Their names and numbers are not known here, so the type carries none yet;
// callers can still pass any stored number through it.
enum class PlayerAction {};

}  // namespace Kestrelwood::Constants
