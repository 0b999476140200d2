/*
 * Check makes two passes: the first goes through the raw text, noting a sanitizer report and
 * parsing the diagnostic lines into a list; the second walks that list in log order with a small
 * state of open gate, presses in a row and time of the last press. Judging a press means looking
 * ahead in the list for the next scene line, which is why the lines are collected first. Failures
 * are gathered per scene and appended at the end, after the sanitizer's.
 */
#include "MonkeyRunCheck.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <map>

namespace {

// Texts that begin a report of AddressSanitizer, LeakSanitizer or UndefinedBehaviorSanitizer.
constexpr std::array<std::string_view, 4> kSanitizerMarks{"ERROR: AddressSanitizer", "ERROR: LeakSanitizer",
                                                          "runtime error:", "AddressSanitizer:DEADLYSIGNAL"};

// Screens a back press need not leave: the menu asks for the parental gate, the start-up road moves on
// by itself.
constexpr std::array<std::string_view, 3> kExemptScenes{"MainMenu", "PreSplash", "Splash"};

// The views point into the log text, so a Line must not outlive it. ParseLine sets the time for
// every scene and back line it accepts, which lets Check dereference it unasked; a gate line has
// none.
struct Line {
    std::string_view tag;   // "[scene]", "[back]", "[gate]"
    std::string_view name;  // the scene, or the gate's word
    std::optional<double> time;
    bool popup = false;
};

// The number must fill the rest of the word: "t=12.5" gives 12.5, while "t=12.5s" and "t=" give
// nothing.
std::optional<double> ParseTime(std::string_view word) {
    if (!word.starts_with("t=")) return std::nullopt;
    word.remove_prefix(2);
    double value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc{} || end != word.data() + word.size()) return std::nullopt;
    return value;
}

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\r')) ++at;
        const std::size_t end = std::min(line.find(' ', at), line.size());
        if (end > at) words.push_back(line.substr(at, end - at));
        at = end;
    }
    return words;
}

std::optional<Line> ParseLine(std::string_view text) {
    const auto words = Words(text);
    if (words.size() < 2) return std::nullopt;
    Line line{words[0], words[1], std::nullopt, false};
    if (line.tag == "[gate]") return line;
    if (line.tag != "[scene]" && line.tag != "[back]") return std::nullopt;
    if (words.size() < 3 || !(line.time = ParseTime(words[2]))) return std::nullopt;
    line.popup = words.size() > 3 && words[3] == "popup";
    return line;
}

template <class Each>
void ForEachLine(std::string_view log, Each each) {
    std::size_t begin = 0;
    while (begin < log.size()) {
        const std::size_t end = std::min(log.find('\n', begin), log.size());
        each(log.substr(begin, end - begin));
        // Steps over the newline; for a last line without one this passes the end of the log and
        // stops the loop.
        begin = end + 1;
    }
}

std::string Seconds(double t) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", t);
    return text;
}

}  // namespace

MonkeyRunCheck::Report MonkeyRunCheck::Check(std::string_view log, const std::vector<double>& touches, double runEnd) {
    Report report;
    std::vector<Line> lines;
    bool sanitizerSeen = false;
    ForEachLine(log, [&](std::string_view text) {
        for (auto mark : kSanitizerMarks) {
            // Only the first matching line becomes a failure, as one report can hold several
            // marks.
            if (!sanitizerSeen && text.find(mark) != std::string_view::npos) {
                sanitizerSeen = true;
                report.failures.push_back("sanitizer report: " + std::string(text));
            }
        }
        if (auto line = ParseLine(text)) lines.push_back(*line);
    });

    struct Stuck {
        double first = 0;
        int presses = 0;
    };
    std::map<std::string, Stuck, std::less<>> stuck;
    std::vector<std::string> stuckOrder;
    bool gateOpen = false;
    int inARow = 0;
    double previousPress = 0;
    const auto touchedBetween = [&](double from, double to) {
        // Both ends are widened by a microsecond, so a touch at the very time of a press counts as
        // between the two.
        return std::any_of(touches.begin(), touches.end(), [&](double t) { return t > from - 1e-6 && t < to + 1e-6; });
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        if (line.tag == "[scene]") {
            gateOpen = false;
            inARow = 0;
            auto visit = std::find_if(report.scenes.begin(), report.scenes.end(),
                                      [&](const SceneVisits& v) { return v.name == line.name; });
            if (visit == report.scenes.end())
                visit = report.scenes.insert(report.scenes.end(), {std::string(line.name)});
            ++visit->loads;
            continue;
        }
        if (line.tag == "[gate]") {
            gateOpen = line.name == "shown";
            continue;
        }
        ++report.backPresses;
        // Presses at 10.0, 10.4 and 10.8 count 1, 2, 3 and only the third goes on to be judged; a
        // touch at 10.5 would put the third back to 1.
        inARow = inARow > 0 && !touchedBetween(previousPress, *line.time) ? inARow + 1 : 1;
        previousPress = *line.time;
        if (inARow < kPressesToLeave) continue;
        const bool exempt = std::find(kExemptScenes.begin(), kExemptScenes.end(), line.name) != kExemptScenes.end();
        if (exempt || line.popup || gateOpen) continue;
        const double deadline = *line.time + kBackLeaveSeconds;
        auto next = std::find_if(lines.begin() + static_cast<std::ptrdiff_t>(i) + 1, lines.end(),
                                 [](const Line& l) { return l.tag == "[scene]"; });
        const bool left = next != lines.end() && *next->time <= deadline + 1e-6;
        // A press at 118 has its deadline at 123. With a run end of 120 and no later scene line it
        // proves nothing and is skipped; a scene line at 124 would still make it a failure, since
        // the log then reaches past the deadline.
        if (!left && next == lines.end() && runEnd < deadline) continue;  // the run ended first
        ++report.backJudged;
        if (left) continue;
        // An existing entry keeps its first time, so a scene with many failed presses yields one
        // message, with the earliest press and the total.
        auto [entry, added] = stuck.try_emplace(std::string(line.name), Stuck{*line.time, 0});
        if (added) stuckOrder.push_back(entry->first);
        ++entry->second.presses;
    }
    for (const auto& name : stuckOrder) {
        const Stuck& s = stuck.find(name)->second;
        report.failures.push_back(name + ": no scene followed the back press at t=" + Seconds(s.first) + " within " +
                                  Seconds(kBackLeaveSeconds) + " s (" + std::to_string(s.presses) +
                                  " such presses there)");
    }
    return report;
}

std::optional<double> MonkeyRunCheck::SceneOpenedAt(std::string_view log, std::string_view scene) {
    std::optional<double> found;
    ForEachLine(log, [&](std::string_view text) {
        if (found) return;
        auto line = ParseLine(text);
        if (line && line->tag == "[scene]" && line->name == scene) found = line->time;
    });
    return found;
}
