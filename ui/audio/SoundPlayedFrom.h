#pragma once

// What starts a VoiceOverManager's narration.
enum class SoundPlayedFrom { none = 0, button = 1, popup = 2 };
