/*
 * Runs pocketsphinx on a worker thread and brings its results back to the main thread. Public
 * calls push commands under mutex_; Work() takes them in order, and Listen() feeds sound to a
 * decoder until speech ends, time runs out or another command arrives. Replies return through
 * queue_ and carry their run number, so those of a stopped or replaced run are dropped. The worker
 * alone uses decoders_, while the contents of MainState belong to the main thread once the worker
 * runs.
 */
#include "PocketsphinxRecognizer.h"

#include <SDL.h>
#include <pocketsphinx.h>

#include <chrono>
#include <cstdlib>
#include <set>

#include "SdlMicrophone.h"
#include "SpeechGrammar.h"
#include "engine/core/Clock.h"
#include "engine/core/MainThreadQueue.h"

namespace engine {
namespace {

using Steady = std::chrono::steady_clock;
constexpr int kChunkSamples = 320;  // 20 ms

// The model folders by language; a language missing here has no recogniser on this machine.
struct LanguageModel {
    const char* language;
    const char* folder;
    const char* acoustic;
    const char* dictionary;
};
constexpr LanguageModel kModels[] = {{"English", "en-us", "en-us", "cmudict-en-us.dict"}};

const LanguageModel* ModelOf(const std::string& language) {
    for (const auto& model : kModels)
        if (language == model.language) return &model;
    return nullptr;
}

double Since(Steady::time_point start) { return std::chrono::duration<double>(Steady::now() - start).count(); }

}  // namespace

struct PocketsphinxRecognizer::Decoder {
    ps_decoder_t* ps = nullptr;
    // Names of the grammars already installed in ps, so a repeated set of answers is not compiled
    // again.
    std::set<std::string> searches;
    ~Decoder() {
        if (ps) ps_free(ps);
    }
};

void PocketsphinxRecognizer::MainState::Hold(bool hold) {
    // The flag keeps additions and removals paired: two starts in a row add one piece of pending
    // work, and a single release balances it.
    if (!clock || hold == holdingClock) return;
    holdingClock = hold;
    if (hold)
        clock->AddPendingWork();
    else
        clock->RemovePendingWork();
}

std::filesystem::path PocketsphinxRecognizer::ModelFolder(const std::filesystem::path& root,
                                                          const std::string& language) {
    const LanguageModel* model = ModelOf(language);
    if (!model) return {};
    std::error_code error;
    const auto folder = root / model->folder;
    // The error_code overload reports a missing folder as false instead of throwing. Only the
    // acoustic folder is tested here; a missing dictionary shows up when the decoder is created.
    return std::filesystem::is_directory(folder / model->acoustic, error) ? folder : std::filesystem::path();
}

PocketsphinxRecognizer::PocketsphinxRecognizer(MainThreadQueue& queue, Settings settings)
    : queue_(queue), settings_(std::move(settings)), main_(std::make_shared<MainState>()) {
    main_->clock = settings_.clock;
    main_->replies = &replies_;
    if (!settings_.microphone) settings_.microphone = [] { return std::make_unique<SdlMicrophone>(); };
    // The thread starts last because Work() uses the settings and main_ prepared above.
    worker_ = std::thread([this] { Work(); });
}

PocketsphinxRecognizer::~PocketsphinxRecognizer() {
    // Quit waits behind earlier commands, but a run in progress sees that the queue is not empty
    // and gives up, as does each queued run at its first check. The join therefore does not wait
    // for a full run.
    Push({Command::Kind::Quit, 0, {}, {}});
    worker_.join();
    main_->Hold(false);
    // A reply that already holds the state finds no handlers here once the recogniser is gone.
    main_->replies = nullptr;
}

// Loads the English decoder ahead of time, so the first run does not have to wait for it.
void PocketsphinxRecognizer::StartPlugin() { Push({Command::Kind::Plugin, 0, {}, "English"}); }

void PocketsphinxRecognizer::StartSpeaking(const std::vector<std::string>& phrases, const std::string& language) {
    main_->listening = true;
    main_->Hold(true);
    // The new number makes earlier replies stale: if run 4 has posted its result and this call
    // starts run 5, the result of 4 is dropped on arrival.
    Push({Command::Kind::Start, ++main_->run, phrases, language});
}

void PocketsphinxRecognizer::StopSpeaking() {
    if (!main_->listening) return;
    main_->listening = false;
    main_->Hold(false);
    // Work() has no branch for Stop; its mere presence in the queue is what interrupts Listen().
    Push({Command::Kind::Stop, ++main_->run, {}, {}});
}

void PocketsphinxRecognizer::Push(Command command) {
    {
        std::lock_guard lock(mutex_);
        commands_.push_back(std::move(command));
    }
    wake_.notify_one();
}

bool PocketsphinxRecognizer::PendingCommand() {
    std::lock_guard lock(mutex_);
    return !commands_.empty();
}

void PocketsphinxRecognizer::Work() {
    for (;;) {
        Command command;
        {
            std::unique_lock lock(mutex_);
            // The condition covers both a spurious wake-up and a command pushed before the wait
            // began.
            wake_.wait(lock, [this] { return !commands_.empty(); });
            command = std::move(commands_.front());
            commands_.pop_front();
        }
        if (command.kind == Command::Kind::Quit) break;
        if (command.kind == Command::Kind::Plugin) {
            std::string ignored;  // a missing model is reported by the run that needs it
            DecoderFor(command.language, ignored);
        }
        if (command.kind == Command::Kind::Start) Listen(command);
    }
    decoders_.clear();
    // SDL keeps an error text per thread; a thread SDL did not start has to give it back itself.
    SDL_TLSCleanup();
}

PocketsphinxRecognizer::Decoder* PocketsphinxRecognizer::DecoderFor(const std::string& language, std::string& error) {
    if (auto it = decoders_.find(language); it != decoders_.end()) {
        if (!it->second) error = "no speech model for " + language;
        return it->second.get();
    }
    // The slot is created empty before loading, so a failure is remembered and later runs get an
    // error at once instead of trying again.
    auto& slot = decoders_[language];
    const auto folder = ModelFolder(settings_.modelRoot, language);
    if (folder.empty()) {
        error = "no speech model for " + language;
        return nullptr;
    }
    const LanguageModel* model = ModelOf(language);
    const std::string acoustic = (folder / model->acoustic).string();
    const std::string dictionary = (folder / model->dictionary).string();
    cmd_ln_t* config = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", acoustic.c_str(), "-dict", dictionary.c_str(),
                                   "-logfn", "/dev/null", nullptr);
    ps_decoder_t* ps = config ? ps_init(config) : nullptr;
    // The decoder holds its own reference to the configuration, so this gives back only the one
    // taken here.
    if (config) cmd_ln_free_r(config);
    if (!ps) {
        error = "the speech model for " + language + " could not be loaded from " + folder.string();
        return nullptr;
    }
    slot = std::make_unique<Decoder>();
    slot->ps = ps;
    return slot.get();
}

void PocketsphinxRecognizer::Listen(const Command& command) {
    std::string error;
    Decoder* decoder = DecoderFor(command.language, error);
    if (!decoder) return Reply(command.run, ReplyKind::Error, error);
    ps_decoder_t* ps = decoder->ps;
    const auto phrases = SpeechGrammar::Phrases(command.phrases, [ps](const std::string& word) {
        char* pronunciation = ps_lookup_word(ps, word.c_str());
        std::free(pronunciation);
        return pronunciation != nullptr;
    });
    const std::string grammar = SpeechGrammar::Jsgf(phrases);
    if (grammar.empty()) return Reply(command.run, ReplyKind::Error, "no answer the recogniser can listen for");
    // The name comes from the grammar text, so the same answers lead to the same name and are
    // found in the set below.
    const std::string search = "answers" + std::to_string(std::hash<std::string>{}(grammar));
    if (!decoder->searches.contains(search)) {
        if (ps_set_jsgf_string(ps, search.c_str(), grammar.c_str()) != 0)
            return Reply(command.run, ReplyKind::Error, "the answers make no grammar");
        decoder->searches.insert(search);
    }
    ps_set_search(ps, search.c_str());

    auto microphone = settings_.microphone();
    // The device is opened after the model and grammar have succeeded, so those failures need no
    // Close().
    if (!microphone->Open(error)) return Reply(command.run, ReplyKind::Error, error);
    ps_start_utt(ps);
    const auto start = Steady::now();
    auto soundEnded = start;
    bool aborted = false, heardSpeech = false;
    std::string partial;
    std::int16_t chunk[kChunkSamples];
    for (;;) {
        // Checked before each read, so a stop takes effect within about one chunk. The command
        // stays in the queue for Work() to take.
        if (PendingCommand()) {
            aborted = true;  // stopped, quitting, or the next run
            break;
        }
        const int read = microphone->Read(chunk, kChunkSamples);
        if (read == MicrophoneSource::kEndOfStream || Since(start) > settings_.maxRunSeconds) {
            soundEnded = Steady::now();
            break;
        }
        if (read == 0) continue;
        // The two FALSE flags mean that the search runs as sound comes in and that more chunks of
        // the same utterance may follow.
        ps_process_raw(ps, chunk, static_cast<std::size_t>(read), FALSE, FALSE);
        const bool inSpeech = ps_get_in_speech(ps) != 0;
        // Speech must have been heard before silence ends the run. With silence, silence, speech,
        // speech, silence, the fifth chunk ends it, and the opening pause does not.
        if (heardSpeech && !inSpeech) {
            soundEnded = Steady::now();
            break;
        }
        heardSpeech = heardSpeech || inSpeech;
        // A partial result is posted only when it is not empty and differs from the last one,
        // which keeps the main queue from filling with repeats.
        if (const char* hypothesis = ps_get_hyp(ps, nullptr); hypothesis && partial != hypothesis && *hypothesis) {
            partial = hypothesis;
            Reply(command.run, ReplyKind::Partial, partial);
        }
    }
    // Ending the utterance completes the search, so the final hypothesis has to be read after
    // this.
    ps_end_utt(ps);
    microphone->Close();
    if (aborted) return;
    const char* hypothesis = ps_get_hyp(ps, nullptr);
    if (hypothesis && *hypothesis)
        Reply(command.run, ReplyKind::Final, hypothesis, Since(soundEnded));
    else
        Reply(command.run, ReplyKind::Error, "nothing was heard");
}

void PocketsphinxRecognizer::Reply(int run, ReplyKind kind, std::string text, double latency) {
    // The weak pointer lets a queued reply outlive the recogniser without keeping its state alive.
    queue_.Post([weak = std::weak_ptr<MainState>(main_), run, kind, text = std::move(text), latency] {
        auto state = weak.lock();
        if (!state || state->run != run || !state->replies) return;
        // A final result or an error ends the run. The clock is released before the handler is
        // called, so a handler that starts a new run keeps the hold it takes.
        if (kind != ReplyKind::Partial) {
            state->listening = false;
            state->Hold(false);
        }
        if (kind == ReplyKind::Final) state->lastLatency = latency;
        const Replies& replies = *state->replies;
        // A copy: the handler may end the recogniser itself.
        const auto handler = kind == ReplyKind::Final     ? replies.onFinal
                             : kind == ReplyKind::Partial ? replies.onPartial
                                                          : replies.onError;
        if (handler) handler(text);
    });
}

}  // namespace engine
