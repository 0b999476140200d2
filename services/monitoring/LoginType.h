#pragma once

// How the user signed in.
enum class LoginType { NONE = 0, APPLE = 1, GOOGLE = 2, FACEBOOK = 3, OTP = 4, EMAIL = 5, GUEST = 6, GAME_CENTER = 7 };
