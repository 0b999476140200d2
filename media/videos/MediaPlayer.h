#pragma once

#include "engine/core/Component.h"

// The video playback component of the full-screen video view. So far only its playing state: what the
// close button of the "Video" scene stops. Opening, decoding and the player's events come with the videos.
class MediaPlayer : public engine::Component {
public:
    void Play() { playing_ = true; }
    // Stops and rewinds.
    void Stop() { playing_ = false; }
    bool IsPlaying() const { return playing_; }

private:
    bool playing_ = false;
};
