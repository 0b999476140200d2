/*
 * Stands in for a player by logging calls as text and changing a few plain fields; no media is
 * opened and time does not advance by itself. Events queued by Emit and a frame requested by
 * DecodeFrame wait until Poll delivers them.
 */
#include "ScriptedVideoBackend.h"

#include <sstream>
#include <utility>

#include "engine/render/Texture.h"

namespace engine {

bool ScriptedVideoBackend::Open(const std::string& location, bool startWhenReady) {
    calls.push_back("Open " + location);
    // The call is logged even when refused; time and duration keep their values.
    if (refuseOpen) {
        open_ = false;
        Emit(VideoEventType::Error, "loading failed");
        return false;
    }
    open_ = true;
    playing_ = startWhenReady;
    // The position restarts but duration is kept, so it can be set before opening; Close resets
    // both.
    time = 0;
    return true;
}

void ScriptedVideoBackend::Play() {
    calls.push_back("Play");
    playing_ = true;
}

void ScriptedVideoBackend::Pause() {
    calls.push_back("Pause");
    playing_ = false;
}

void ScriptedVideoBackend::Stop() {
    calls.push_back("Stop");
    playing_ = false;
    time = 0;
}

void ScriptedVideoBackend::Close() {
    calls.push_back("Close");
    open_ = false;
    playing_ = false;
    time = 0;
    duration = 0;
}

void ScriptedVideoBackend::SeekSeconds(double seconds) {
    std::ostringstream call;
    // Stream formatting keeps the text short: 12.5 logs as "Seek 12.5" and 0 as "Seek 0".
    call << "Seek " << seconds;
    calls.push_back(call.str());
    time = seconds;
}

void ScriptedVideoBackend::Emit(VideoEventType type, std::string error) {
    if (type == VideoEventType::FinishedPlaying || type == VideoEventType::Error) playing_ = false;
    pending_.push_back({type, std::move(error)});
}

std::vector<VideoEvent> ScriptedVideoBackend::Poll(Texture& frame) {
    if (frameWidth_ > 0) {
        if (frame.Width() != frameWidth_ || frame.Height() != frameHeight_) frame.Resize(frameWidth_, frameHeight_);
        frame.Fill(frameColor);
        frame.Apply();
        // Zeroing the size makes one DecodeFrame draw in one Poll only.
        frameWidth_ = frameHeight_ = 0;
    }
    return std::exchange(pending_, {});
}

}  // namespace engine
