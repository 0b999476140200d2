#include "media/videos/VideoPanel.h"

#include "engine/core/GameObject.h"

void VideoPanel::JumpToVideoBy(int /*step*/) {}

bool VideoPanel::IsViewActive() const { return GetGameObject()->ActiveInHierarchy(); }
