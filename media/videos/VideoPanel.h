#pragma once

#include "ui/panels/UIPanel.h"

// The playing view of the "Video" scene. So far what the player calls: a step through the film strip and
// the way back to the gallery.
class VideoPanel : public UIPanel {
public:
    // Moves to another video of the group (+1 or -1).
    virtual void JumpToVideoBy(int step);
    bool IsViewActive() const;
};
