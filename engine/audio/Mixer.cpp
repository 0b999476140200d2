#include "Mixer.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

Mixer::Mixer(int sampleRate) : sampleRate_(sampleRate) {}

Mixer::VoiceId Mixer::Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop, long long startFrame) {
    if (!clip || clip->IsEmpty()) return 0;
    if (clip->SampleRate() != sampleRate_) {
        Log::Error("audio: clip '" + clip->Name() + "' was made for another sample rate; not played");
        return 0;
    }
    const long long position = std::clamp(startFrame, 0LL, clip->Frames());
    const VoiceId id = nextId_++;
    voices_.push_back(Voice{id, std::move(clip), position, volume, volume, loop, false});
    return id;
}

Mixer::Voice* Mixer::Find(VoiceId voice) {
    for (auto& v : voices_) {
        if (v.id == voice) return &v;
    }
    return nullptr;
}

const Mixer::Voice* Mixer::Find(VoiceId voice) const { return const_cast<Mixer*>(this)->Find(voice); }

void Mixer::Stop(VoiceId voice) {
    std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

void Mixer::SetPaused(VoiceId voice, bool paused) {
    if (Voice* v = Find(voice)) v->paused = paused;
}

void Mixer::SetVolume(VoiceId voice, float volume) {
    if (Voice* v = Find(voice)) v->volume = volume;
}

void Mixer::SetLoop(VoiceId voice, bool loop) {
    if (Voice* v = Find(voice)) v->loop = loop;
}

void Mixer::Seek(VoiceId voice, long long frame) {
    if (Voice* v = Find(voice)) v->position = std::clamp(frame, 0LL, v->clip->Frames());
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
    std::fill(out.begin(), out.end(), 0.0f);
    std::erase_if(voices_, [out](Voice& v) { return !v.paused && !MixVoice(v, out); });
}

bool Mixer::MixVoice(Voice& voice, std::span<float> out) {
    const long long clipFrames = voice.clip->Frames();
    const float* samples = voice.clip->Samples().data();
    const long long frames = static_cast<long long>(out.size() / 2);
    const float start = voice.appliedVolume;
    const float step = frames > 0 ? (voice.volume - start) / static_cast<float>(frames) : 0.0f;
    long long done = 0;
    while (done < frames) {
        if (voice.position >= clipFrames) {
            if (!voice.loop) break;
            voice.position = 0;
        }
        const long long count = std::min(clipFrames - voice.position, frames - done);
        const float* from = samples + voice.position * 2;
        float* to = out.data() + done * 2;
        if (step == 0.0f) {
            const float gain = start;
            for (long long i = 0; i < count * 2; ++i) to[i] += from[i] * gain;
        } else {
            for (long long i = 0; i < count; ++i) {
                const float gain = start + step * static_cast<float>(done + i);
                to[i * 2] += from[i * 2] * gain;
                to[i * 2 + 1] += from[i * 2 + 1] * gain;
            }
        }
        voice.position += count;
        done += count;
    }
    voice.appliedVolume = voice.volume;
    if (voice.position >= clipFrames && voice.loop) voice.position = 0;
    return voice.loop || voice.position < clipFrames;
}

}  // namespace engine
