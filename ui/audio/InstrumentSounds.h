#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/audio/InstrumentSynth.h"

// The app's built-in effects, played on the General MIDI soundfont's instruments and percussion (or made of
// shaped noise), so a tap is a wood block and a fanfare is brass. Each made of notes gives nullptr when the
// soundfont cannot be used (the synth has said so once); its caller then keeps its plain generated sound.
class InstrumentSounds {
public:
    static std::shared_ptr<const engine::AudioClip> Tap(std::string name);
    static std::shared_ptr<const engine::AudioClip> Pop(std::string name);
    static std::shared_ptr<const engine::AudioClip> Fanfare(std::string name);
    static std::shared_ptr<const engine::AudioClip> Cheer(std::string name);
    static std::shared_ptr<const engine::AudioClip> Chime(std::string name);
    // Noise, so it never needs the soundfont.
    static std::shared_ptr<const engine::AudioClip> Whoosh(std::string name, double seconds = 0.3);

    // The effect of that name in the app-wide clip list (AudioClipData), about `seconds` long; nullptr
    // for a name it does not know, or without the soundfont.
    static std::shared_ptr<const engine::AudioClip> Effect(std::string_view name, double seconds);
    // One note of an instrument (a drum of the kit for a percussion bank), held `seconds`.
    static std::shared_ptr<const engine::AudioClip> Note(std::string name,
                                                         engine::InstrumentSynth::Instrument instrument, int key,
                                                         double seconds);
    // `clip`, or where it is missing (no soundfont) a plain tone of `hz` held `seconds` in its place.
    static std::shared_ptr<const engine::AudioClip> OrTone(std::shared_ptr<const engine::AudioClip> clip,
                                                           const std::string& name, double hz, double seconds);
    // The start-up jingle, exactly `seconds` long.
    static std::shared_ptr<const engine::AudioClip> Jingle(std::string name, double seconds);
};
