#pragma once

// Registers the video, rhyme and story scenes.
class MediaCatalog {
public:
    static void Register();
};
