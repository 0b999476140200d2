/*
 * Builds the generated menu record on the first call and hands the same shared object to every
 * later one, so the tune is made once.
 */
#include "ui/audio/UIMusicClip.h"

#include "ui/audio/BackgroundMusicManager.h"
#include "ui/audio/SoundSynth.h"

std::shared_ptr<const UIMusicClip> UIMusicClip::Generated() {
    static const std::shared_ptr<const UIMusicClip> generated = [] {
        auto data = std::make_shared<UIMusicClip>();
        data->clips.clipList.push_back(
            {SubActivities::NONE, BackgroundMusicManager::GeneratedMenuTune(), SoundSynth::Tap("MenuTap")});
        return data;
    }();
    return generated;
}
