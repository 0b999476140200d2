/*
 * Turns lifecycle hooks into journal lines, so a test can compare the order in which hooks ran.
 * Recorders given the same journal interleave their entries there, told apart by label.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace testsupport {

// A component that writes "<label>.<Hook>" to a shared journal for every lifecycle hook it receives.
class HookRecorder : public engine::Component {
public:
    // The journal is held by reference and must outlive the component, whose OnDestroy still
    // writes to it.
    HookRecorder(std::vector<std::string>& journal, std::string label) : journal_(journal), label_(std::move(label)) {}

    // Turn off to keep the per-frame hooks from flooding the journal; the other hooks are still
    // noted.
    bool recordUpdates = true;
    int value = 0;  // set by builders before activation
    // Stays -1 until Awake runs; a 0 afterwards means Awake came before the builder set `value`.
    int valueSeenInAwake = -1;

protected:
    void Awake() override {
        valueSeenInAwake = value;
        Note("Awake");
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        if (recordUpdates) Note("Update");
    }
    void FixedUpdate() override {
        if (recordUpdates) Note("FixedUpdate");
    }
    void LateUpdate() override {
        if (recordUpdates) Note("LateUpdate");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }

private:
    void Note(const char* hook) { journal_.push_back(label_ + "." + hook); }

    std::vector<std::string>& journal_;
    std::string label_;
};

}  // namespace testsupport
