/*
 * Sums playing voices into each output block and drops those that have finished. Play, Stop, Seek
 * and the setters only change the voice list; sound and positions move on in Render, through
 * MixVoice. A voice cut off while audible leaves behind an entry with id 0, which Find skips and
 * MixVoice plays down to silence.
 */
#include "Mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

Mixer::Mixer(int sampleRate, double rampSeconds)
    : sampleRate_(sampleRate), rampFrames_(std::max(0LL, std::llround(rampSeconds * sampleRate))) {}

Mixer::VoiceId Mixer::Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop, long long startFrame) {
    if (!clip || clip->IsEmpty()) return 0;
    if (clip->SampleRate() != sampleRate_) {
        Log::Error("audio: clip '" + clip->Name() + "' was made for another sample rate; not played");
        return 0;
    }
    // A start at or past the end is accepted: on the next render a looping voice wraps to 0 and
    // another is dropped.
    const long long position = std::clamp(startFrame, 0LL, clip->Frames());
    const VoiceId id = nextId_++;
    // Starting inside the clip lands mid-signal; its own start is left as it was made.
    const long long fade = position > 0 ? 0 : rampFrames_;
    voices_.push_back(Voice{id, std::move(clip), position, volume, volume, loop, false, fade, false, false});
    return id;
}

// The pointer goes into voices_, so adding or erasing a voice makes it invalid.
Mixer::Voice* Mixer::Find(VoiceId voice) {
    if (voice == 0) return nullptr;  // the fading copies
    for (auto& v : voices_) {
        if (v.id == voice) return &v;
    }
    return nullptr;
}

std::size_t Mixer::VoiceCount() const {
    return static_cast<std::size_t>(
        std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.id != 0; }));
}

void Mixer::FadeOutCopy(const Voice& voice) {
    // Nothing audible, nothing to fade: the voice is paused, still at gain 0 or not yet mixed.
    if (rampFrames_ == 0 || voice.paused || voice.fade == 0 || !voice.sounded) return;
    Voice copy = voice;
    copy.id = 0;
    copy.fadingOut = true;
    voices_.push_back(std::move(copy));
}

const Mixer::Voice* Mixer::Find(VoiceId voice) const { return const_cast<Mixer*>(this)->Find(voice); }

void Mixer::Stop(VoiceId voice) {
    Voice* v = Find(voice);
    if (!v) return;
    // An audible voice becomes its own fading copy in place; one that makes no sound, or any voice
    // without a ramp, is erased below.
    if (rampFrames_ > 0 && !v->paused && v->fade > 0 && v->sounded) {
        v->id = 0;
        v->fadingOut = true;
        return;
    }
    std::erase_if(voices_, [voice](const Voice& each) { return each.id == voice; });
}

void Mixer::SetPaused(VoiceId voice, bool paused) {
    Voice* v = Find(voice);
    if (!v || v->paused == paused) return;
    // Taken before the change, as the fading copy needs the old state. FadeOutCopy may move
    // voices_, so `v` is not used after it.
    const Voice before = *v;
    v->paused = paused;
    // The paused voice holds its place; the copy plays the few milliseconds of fade after it.
    if (paused && v->sounded) {
        // Resuming then climbs from silence, since the ramp stands still while paused.
        v->fade = 0;
        FadeOutCopy(before);
    }
}

void Mixer::SetVolume(VoiceId voice, float volume) {
    if (Voice* v = Find(voice)) v->volume = volume;
}

void Mixer::SetLoop(VoiceId voice, bool loop) {
    if (Voice* v = Find(voice)) v->loop = loop;
}

void Mixer::Seek(VoiceId voice, long long frame) {
    Voice* v = Find(voice);
    if (!v) return;
    const long long position = std::clamp(frame, 0LL, v->clip->Frames());
    if (position == v->position) return;
    const Voice before = *v;
    v->position = position;
    if (!v->paused) v->fade = 0;
    FadeOutCopy(before);
}

bool Mixer::IsPaused(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v && v->paused;
}

long long Mixer::Position(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v ? v->position : 0;
}

void Mixer::Render(std::span<float> out) {
    // Cleared first because voices add to what is there; the sum is not limited to 1.
    std::fill(out.begin(), out.end(), 0.0f);
    std::erase_if(voices_, [this, out](Voice& v) { return !v.paused && !MixVoice(v, out); });
}

bool Mixer::MixVoice(Voice& voice, std::span<float> out) const {
    const long long clipFrames = voice.clip->Frames();
    const float* samples = voice.clip->Samples().data();
    const long long frames = static_cast<long long>(out.size() / 2);
    const float start = voice.appliedVolume;
    // The glide spans the whole block, loop wraps included: from 0.5 to 1.0 over 500 frames is
    // 0.001 a frame.
    const float step = frames > 0 ? (voice.volume - start) / static_cast<float>(frames) : 0.0f;
    const auto ramp = static_cast<float>(rampFrames_);
    if (frames > 0) voice.sounded = true;
    long long done = 0;
    bool faded = false;  // a fading copy that reached silence
    while (done < frames && !faded) {
        if (voice.position >= clipFrames) {
            if (!voice.loop) break;
            voice.position = 0;
        }
        long long count = std::min(clipFrames - voice.position, frames - done);
        const float* from = samples + voice.position * 2;
        float* to = out.data() + done * 2;
        // The plain case, with no glide and the ramp complete; with a ramp of 0 frames the two are
        // equal from the start.
        if (step == 0.0f && voice.fade == rampFrames_ && !voice.fadingOut) {
            const float gain = start;
            for (long long i = 0; i < count * 2; ++i) to[i] += from[i] * gain;
        } else {
            for (long long i = 0; i < count; ++i) {
                // Moved before use: with 240 ramp frames a rising voice starts at 1/240, and a
                // fading copy goes from 239/240 to 0.
                voice.fade = voice.fadingOut ? std::max(0LL, voice.fade - 1) : std::min(rampFrames_, voice.fade + 1);
                const float fade = rampFrames_ > 0 ? static_cast<float>(voice.fade) / ramp : 1.0f;
                const float gain = (start + step * static_cast<float>(done + i)) * fade;
                to[i * 2] += from[i * 2] * gain;
                to[i * 2 + 1] += from[i * 2 + 1] * gain;
                if (voice.fadingOut && voice.fade == 0) {
                    // Only the frames mixed so far count towards the position.
                    count = i + 1;
                    faded = true;
                    break;
                }
            }
        }
        voice.position += count;
        done += count;
    }
    // The next block glides on from the volume reached here.
    voice.appliedVolume = voice.volume;
    if (faded) return false;
    // A loop that ends exactly with the block wraps now, so Position reports 0 and not the clip's
    // length.
    if (voice.position >= clipFrames && voice.loop) voice.position = 0;
    return voice.loop || voice.position < clipFrames;
}

}  // namespace engine
