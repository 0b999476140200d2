#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "media/videos/MediaPlayer.h"

// The "Video" scene's player. So far what others reach through it: the first one created as Instance,
// and its media player, which the close button stops.
class VideoPlayerManager : public engine::Component {
public:
    // The first manager created; later ones leave it as it is. Empty once that one is destroyed.
    static inline engine::Ref<VideoPlayerManager> Instance;

    // Placed by the scene; otherwise the one on the same object.
    engine::Ref<MediaPlayer> mediaPlayer;

protected:
    void Awake() override;
};
