#include "media/videos/VideoPlayerManager.h"

#include "engine/core/GameObject.h"

void VideoPlayerManager::Awake() {
    if (!Instance) Instance = this;
    if (!mediaPlayer) mediaPlayer = GetComponent<MediaPlayer>();
}
