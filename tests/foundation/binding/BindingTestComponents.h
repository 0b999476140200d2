#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "foundation/binding/BindableMembers.h"
#include "foundation/binding/Members.h"

namespace bindingtest {

// A component with one member of every kind a binding can name.
class ScoreBoard : public engine::Component, public BindableMembers<ScoreBoard> {
public:
    ScoreBoard() = default;
    // A copy takes the values, not the handlers others subscribed to the original.
    ScoreBoard(const ScoreBoard& other)
        : engine::Component(other),
          BindableMembers<ScoreBoard>(other),
          points(other.points),
          ratio(other.ratio),
          visible(other.visible),
          caption(other.caption),
          label_(other.label_) {}

    int points = 0;
    float ratio = 0.0f;
    bool visible = false;
    std::string caption;
    const int maxPoints = 100;
    std::function<void()> onReset;
    engine::Event<> OnScored;
    engine::Event<int> OnPoints;

    const std::string& Label() const { return label_; }
    void SetLabel(std::string label) {
        label_ = std::move(label);
        ++labelWrites;
    }
    std::string Title() const { return "Scores"; }

    void Refresh() {
        ++refreshes;
        if (refreshTally) ++*refreshTally;
    }
    void TakePoints(int value) { taken.push_back(value); }
    int Total() const { return points; }

    int refreshes = 0;
    // Counts calls where the board itself cannot: after it is destroyed.
    int* refreshTally = nullptr;
    int labelWrites = 0;
    std::vector<int> taken;

private:
    friend struct MemberTable<ScoreBoard>;
    void Hidden() { ++hiddenCalls; }

    std::string label_;

public:
    int hiddenCalls = 0;
};

// A bound type derived from a bound type: its table adds to the base's.
class TeamBoard : public ScoreBoard, public BindableMembers<TeamBoard> {
public:
    std::string team;
};

// A derived type without a table of its own: the base's table serves it.
class LooseBoard : public ScoreBoard {};

// A component whose type lists no members.
class Untabled : public engine::Component {
public:
    int points = 0;
};

}  // namespace bindingtest

template <>
struct MemberTable<bindingtest::ScoreBoard> {
    using S = bindingtest::ScoreBoard;
    using M = Members<S>;
    static constexpr std::string_view kTypeName = "ScoreBoard";
    static constexpr MemberEntry kMembers[] = {
        M::Field<&S::points>("points"),
        M::Field<&S::ratio>("ratio"),
        M::Field<&S::visible>("visible"),
        M::Field<&S::caption>("caption"),
        M::Field<&S::maxPoints>("maxPoints"),
        M::Field<&S::onReset>("onReset"),
        M::Property<&S::Label, &S::SetLabel>("Label"),
        M::Property<&S::Title>("Title"),
        M::Event<&S::OnScored>("OnScored"),
        M::Event<&S::OnPoints>("OnPoints"),
        M::Method<&S::Refresh>("Refresh"),
        M::Method<&S::TakePoints>("TakePoints"),
        M::Method<&S::Total>("Total"),
        M::NonPublicMethod<&S::Hidden>("Hidden"),
    };
};

template <>
struct MemberTable<bindingtest::TeamBoard> {
    using Base = bindingtest::ScoreBoard;
    static constexpr MemberEntry kMembers[] = {
        Members<bindingtest::TeamBoard>::Field<&bindingtest::TeamBoard::team>("team"),
    };
};
