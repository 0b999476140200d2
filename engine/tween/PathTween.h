/*
 * Moves a value along a path of several points at an even speed. Startup reads the start value,
 * builds points_ from it and the waypoints, and has Measure record the running length at samples
 * along the path. ValueAt turns a time factor into a wanted length, finds the two samples around
 * it and asks PointOnSegment for the point between them. points_ and samples_ belong together: a
 * change of shape needs a new Measure, while Rebase only moves the points.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "ValueTween.h"
#include "engine/core/Log.h"

namespace engine {

enum class PathKind {
    Linear,       // straight lines through the waypoints
    CatmullRom,   // a smooth curve through the waypoints
    CubicBezier,  // waypoints in threes: first control, second control, end of the segment
};

// A move from the start value through waypoints at an even speed along the path. The path's length is
// measured on `resolution` samples per segment. With SetRelative the waypoints count from the start.
template <class T>
class PathTween final : public ValueTween<T> {
public:
    using Base = ValueTween<T>;
    using Traits = TweenTraits<T>;
    using Math = typename Base::Math;

    // The base is built before the members, so the last waypoint is read before waypoints_ takes
    // over the vector.
    PathTween(typename Base::Getter getter, typename Base::Setter setter, std::vector<T> waypoints, double duration,
              PathKind kind, int resolution)
        : Base(std::move(getter), std::move(setter), waypoints.empty() ? T{} : waypoints.back(), duration),
          waypoints_(std::move(waypoints)),
          kind_(kind),
          resolution_(std::max(resolution, 1)) {}

    // The point at path parameter u (0..1) of segment `segment`, before the even-speed mapping.
    T PointOnSegment(std::size_t segment, double u) const {
        if (kind_ == PathKind::CubicBezier && segment * 3 + 3 < points_.size()) {
            const T& p0 = points_[segment * 3];
            const T& c1 = points_[segment * 3 + 1];
            const T& c2 = points_[segment * 3 + 2];
            const T& p3 = points_[segment * 3 + 3];
            const double v = 1.0 - u;
            return Combine({{p0, v * v * v}, {c1, 3 * v * v * u}, {c2, 3 * v * u * u}, {p3, u * u * u}});
        }
        // Needs at least one point, which Startup provides. Indexes past the end are held at the
        // last point.
        const std::size_t last = points_.size() - 1;
        const T& p1 = points_[std::min(segment, last)];
        const T& p2 = points_[std::min(segment + 1, last)];
        if (kind_ != PathKind::CatmullRom) return Math::Lerp(p1, p2, u);
        // The end segments lack an outer neighbour and use their own end point twice: with three
        // points, segment 0 takes points 0, 0, 1, 2 and segment 1 takes 0, 1, 2, 2.
        const T& p0 = points_[segment == 0 ? 0 : segment - 1];
        const T& p3 = points_[std::min(segment + 2, last)];
        const double u2 = u * u;
        const double u3 = u2 * u;
        // The weights add up to 1; at u = 0.5 they are -0.0625, 0.5625, 0.5625 and -0.0625.
        return Combine({{p0, 0.5 * (-u + 2 * u2 - u3)},
                        {p1, 0.5 * (2 - 5 * u2 + 3 * u3)},
                        {p2, 0.5 * (u + 4 * u2 - 3 * u3)},
                        {p3, 0.5 * (-u2 + u3)}});
    }

    double Length() const { return samples_.empty() ? 0.0 : samples_.back().length; }

protected:
    void Startup() override {
        this->start_ = this->Read();
        // Assigning drops the points of an earlier run, so a repeated Startup does not add to
        // them.
        points_.assign(1, this->start_);
        for (const T& w : waypoints_) points_.push_back(Base::Relative() ? Math::Add(this->start_, w) : w);
        // The start is the first segment's first point, so 6 waypoints make 7 points and two
        // segments.
        if (kind_ == PathKind::CubicBezier && (points_.size() - 1) % 3 != 0) {
            Log::Warning("[tween] a Bezier path needs its waypoints in threes; it runs as straight lines");
            kind_ = PathKind::Linear;
        }
        this->end_ = points_.back();
        this->change_ = Math::Sub(this->end_, this->start_);
        Measure();
    }

    void Rebase() override {
        if (!this->Initialized()) return;
        // Moving all points by the same offset leaves their distances alone, so samples_ stays
        // valid.
        for (T& p : points_) p = Math::Add(p, this->change_);
        Base::Rebase();
    }

    T ValueAt(double factor, double steps) const override {
        T value = this->start_;
        if (Length() > 0.0) {
            // The clamp holds an overshooting ease at the ends of the path: a factor of 1.1 gives
            // the full length.
            const double want = std::clamp(factor, 0.0, 1.0) * Length();
            auto next = std::lower_bound(samples_.begin(), samples_.end(), want,
                                         [](const Sample& s, double l) { return s.length < l; });
            // A wanted length of 0 finds the first sample, which has none before it. A length
            // above 0 means there are at least two samples.
            if (next == samples_.begin()) next = samples_.begin() + 1;
            if (next == samples_.end()) next = samples_.end() - 1;
            const Sample& b = *next;
            const Sample& a = *(next - 1);
            const double span = b.length - a.length;
            // The span is 0 when the path begins with coinciding points and the wanted length is
            // 0; b is then taken as it is.
            const double w = span > 0.0 ? (want - a.length) / span : 1.0;
            // Across a border, a is the end of the previous segment, which is u = 0 of b's. With
            // b.u = 0.1 and w = 0.5 the point lies at u = 0.05 of b's segment.
            value = a.segment == b.segment ? PointOnSegment(a.segment, a.u + (b.u - a.u) * w)
                                           : PointOnSegment(b.segment, b.u * w);
        } else if (!points_.empty()) {
            value = points_.back();
        }
        // Adds whole changes on top of the path point: 2 steps with a change of 10 add 20.
        return steps != 0.0 ? Math::AddScaled(value, this->change_, steps) : value;
    }

private:
    struct Sample {
        std::size_t segment;
        double u;
        double length;
    };
    struct Term {
        const T& point;
        double weight;
    };

    static T Combine(std::initializer_list<Term> terms) {
        T out = terms.begin()->point;
        for (int axis = 0; axis < Traits::kAxes; ++axis) {
            double sum = 0.0;
            for (const Term& t : terms) sum += Traits::Get(t.point, axis) * t.weight;
            Traits::Set(out, axis, sum);
        }
        return out;
    }

    std::size_t SegmentCount() const {
        if (points_.size() < 2) return 0;
        return kind_ == PathKind::CubicBezier ? (points_.size() - 1) / 3 : points_.size() - 1;
    }

    void Measure() {
        samples_.clear();
        const std::size_t segments = SegmentCount();
        if (segments == 0) return;
        // On a straight line the length grows evenly with u, so its end is the only sample needed.
        const int perSegment = kind_ == PathKind::Linear ? 1 : resolution_;
        double length = 0.0;
        T previous = points_.front();
        samples_.push_back(Sample{0, 0.0, 0.0});
        for (std::size_t s = 0; s < segments; ++s) {
            for (int j = 1; j <= perSegment; ++j) {
                const double u = static_cast<double>(j) / perSegment;
                const T point = PointOnSegment(s, u);
                length += Math::Distance(previous, point);
                previous = point;
                samples_.push_back(Sample{s, u, length});
            }
        }
    }

    std::vector<T> waypoints_;
    PathKind kind_;
    int resolution_;
    std::vector<T> points_;  // the start, then the waypoints
    std::vector<Sample> samples_;
};

}  // namespace engine
