#include "Ease.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

using std::numbers::pi;
using Curve = double (*)(double t, EaseParameters p);

constexpr double kBackOvershoot = 1.70158;
// Back's in-out form overshoots by the same amount over half the time.
constexpr double kBackInOutScale = 1.525;

double InPower(double t, int n) { return std::pow(t, n); }
double OutPower(double t, int n) { return 1.0 - std::pow(1.0 - t, n); }
double InOutPower(double t, int n) {
    return t < 0.5 ? std::pow(2.0, n - 1) * std::pow(t, n) : 1.0 - std::pow(-2.0 * t + 2.0, n) / 2.0;
}

double OutBounce(double t) {
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    if (t < 1.0 / d) return n * t * t;
    if (t < 2.0 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

// Phase shift that makes an elastic wave of amplitude a and period p pass through the end points.
double ElasticShift(double& a, double p) {
    if (a < 1.0) {
        a = 1.0;
        return p / 4.0;
    }
    return p / (2.0 * pi) * std::asin(1.0 / a);
}

double InElastic(double t, EaseParameters e) {
    if (t <= 0.0 || t >= 1.0) return t <= 0.0 ? 0.0 : 1.0;
    double a = e.amount;
    const double s = ElasticShift(a, e.period);
    return -(a * std::pow(2.0, 10.0 * (t - 1.0)) * std::sin((t - 1.0 - s) * 2.0 * pi / e.period));
}

double OutElastic(double t, EaseParameters e) {
    if (t <= 0.0 || t >= 1.0) return t <= 0.0 ? 0.0 : 1.0;
    double a = e.amount;
    const double s = ElasticShift(a, e.period);
    return a * std::pow(2.0, -10.0 * t) * std::sin((t - s) * 2.0 * pi / e.period) + 1.0;
}

double InOutElastic(double t, EaseParameters e) {
    if (t <= 0.0 || t >= 1.0) return t <= 0.0 ? 0.0 : 1.0;
    double a = e.amount;
    const double s = ElasticShift(a, e.period);
    const double u = 2.0 * t - 1.0;
    const double wave = std::sin((u - s) * 2.0 * pi / e.period);
    if (u < 0.0) return -0.5 * a * std::pow(2.0, 10.0 * u) * wave;
    return 0.5 * a * std::pow(2.0, -10.0 * u) * wave + 1.0;
}

// A triangle wave of `amount` swings between 0 and 1 (an odd count ends at 1, an even one back at 0);
// `period` in 0..1 shrinks the swings around the end value as time goes on.
double Flash(double t, EaseParameters e) {
    const int swings = std::max(1, static_cast<int>(std::lround(e.amount)));
    const double end = swings % 2 == 1 ? 1.0 : 0.0;
    const double s = t * swings;
    const int k = std::min(static_cast<int>(s), swings - 1);
    const double f = s - k;
    const double triangle = k % 2 == 0 ? f : 1.0 - f;
    const double weight = 1.0 - std::clamp(e.period, 0.0, 1.0) * t;
    return end + (triangle - end) * weight;
}

struct EaseEntry {
    Ease ease;
    std::string_view name;
    Curve curve;
    EaseParameters defaults;
};

constexpr EaseParameters kPlain{0.0, 0.0};

constexpr std::array kEases{
    EaseEntry{Ease::Linear, "Linear", [](double t, EaseParameters) { return t; }, kPlain},
    EaseEntry{Ease::InSine, "InSine", [](double t, EaseParameters) { return 1.0 - std::cos(t * pi / 2.0); }, kPlain},
    EaseEntry{Ease::OutSine, "OutSine", [](double t, EaseParameters) { return std::sin(t * pi / 2.0); }, kPlain},
    EaseEntry{Ease::InOutSine, "InOutSine", [](double t, EaseParameters) { return -(std::cos(pi * t) - 1.0) / 2.0; },
              kPlain},
    EaseEntry{Ease::InQuad, "InQuad", [](double t, EaseParameters) { return InPower(t, 2); }, kPlain},
    EaseEntry{Ease::OutQuad, "OutQuad", [](double t, EaseParameters) { return OutPower(t, 2); }, kPlain},
    EaseEntry{Ease::InOutQuad, "InOutQuad", [](double t, EaseParameters) { return InOutPower(t, 2); }, kPlain},
    EaseEntry{Ease::InCubic, "InCubic", [](double t, EaseParameters) { return InPower(t, 3); }, kPlain},
    EaseEntry{Ease::OutCubic, "OutCubic", [](double t, EaseParameters) { return OutPower(t, 3); }, kPlain},
    EaseEntry{Ease::InOutCubic, "InOutCubic", [](double t, EaseParameters) { return InOutPower(t, 3); }, kPlain},
    EaseEntry{Ease::InQuart, "InQuart", [](double t, EaseParameters) { return InPower(t, 4); }, kPlain},
    EaseEntry{Ease::OutQuart, "OutQuart", [](double t, EaseParameters) { return OutPower(t, 4); }, kPlain},
    EaseEntry{Ease::InOutQuart, "InOutQuart", [](double t, EaseParameters) { return InOutPower(t, 4); }, kPlain},
    EaseEntry{Ease::InQuint, "InQuint", [](double t, EaseParameters) { return InPower(t, 5); }, kPlain},
    EaseEntry{Ease::OutQuint, "OutQuint", [](double t, EaseParameters) { return OutPower(t, 5); }, kPlain},
    EaseEntry{Ease::InOutQuint, "InOutQuint", [](double t, EaseParameters) { return InOutPower(t, 5); }, kPlain},
    EaseEntry{Ease::InExpo, "InExpo",
              [](double t, EaseParameters) { return t <= 0.0 ? 0.0 : std::pow(2.0, 10.0 * t - 10.0); }, kPlain},
    EaseEntry{Ease::OutExpo, "OutExpo",
              [](double t, EaseParameters) { return t >= 1.0 ? 1.0 : 1.0 - std::pow(2.0, -10.0 * t); }, kPlain},
    EaseEntry{Ease::InOutExpo, "InOutExpo",
              [](double t, EaseParameters) {
                  if (t <= 0.0 || t >= 1.0) return t <= 0.0 ? 0.0 : 1.0;
                  return t < 0.5 ? std::pow(2.0, 20.0 * t - 10.0) / 2.0 : (2.0 - std::pow(2.0, -20.0 * t + 10.0)) / 2.0;
              },
              kPlain},
    EaseEntry{Ease::InCirc, "InCirc", [](double t, EaseParameters) { return 1.0 - std::sqrt(1.0 - t * t); }, kPlain},
    EaseEntry{Ease::OutCirc, "OutCirc", [](double t, EaseParameters) { return std::sqrt(1.0 - (t - 1.0) * (t - 1.0)); },
              kPlain},
    EaseEntry{Ease::InOutCirc, "InOutCirc",
              [](double t, EaseParameters) {
                  return t < 0.5 ? (1.0 - std::sqrt(1.0 - 4.0 * t * t)) / 2.0
                                 : (std::sqrt(1.0 - std::pow(-2.0 * t + 2.0, 2)) + 1.0) / 2.0;
              },
              kPlain},
    EaseEntry{Ease::InBack,
              "InBack",
              [](double t, EaseParameters e) { return (e.amount + 1.0) * t * t * t - e.amount * t * t; },
              {kBackOvershoot, 0.0}},
    EaseEntry{Ease::OutBack,
              "OutBack",
              [](double t, EaseParameters e) {
                  const double u = t - 1.0;
                  return 1.0 + (e.amount + 1.0) * u * u * u + e.amount * u * u;
              },
              {kBackOvershoot, 0.0}},
    EaseEntry{Ease::InOutBack,
              "InOutBack",
              [](double t, EaseParameters e) {
                  const double c = e.amount * kBackInOutScale;
                  if (t < 0.5) return (4.0 * t * t * ((c + 1.0) * 2.0 * t - c)) / 2.0;
                  const double u = 2.0 * t - 2.0;
                  return (u * u * ((c + 1.0) * u + c) + 2.0) / 2.0;
              },
              {kBackOvershoot, 0.0}},
    EaseEntry{Ease::InElastic, "InElastic", InElastic, {1.0, 0.3}},
    EaseEntry{Ease::OutElastic, "OutElastic", OutElastic, {1.0, 0.3}},
    EaseEntry{Ease::InOutElastic, "InOutElastic", InOutElastic, {1.0, 0.45}},
    EaseEntry{Ease::InBounce, "InBounce", [](double t, EaseParameters) { return 1.0 - OutBounce(1.0 - t); }, kPlain},
    EaseEntry{Ease::OutBounce, "OutBounce", [](double t, EaseParameters) { return OutBounce(t); }, kPlain},
    EaseEntry{Ease::InOutBounce, "InOutBounce",
              [](double t, EaseParameters) {
                  return t < 0.5 ? (1.0 - OutBounce(1.0 - 2.0 * t)) / 2.0 : (1.0 + OutBounce(2.0 * t - 1.0)) / 2.0;
              },
              kPlain},
    EaseEntry{Ease::Flash, "Flash", Flash, {1.0, 0.0}},
};

static_assert(
    [] {
        for (std::size_t i = 0; i < kEases.size(); ++i) {
            if (static_cast<std::size_t>(kEases[i].ease) != i) return false;
        }
        return true;
    }(),
    "the ease table follows the enum's order");

const EaseEntry& Entry(Ease ease) {
    const auto index = static_cast<std::size_t>(ease);
    return index < kEases.size() ? kEases[index] : kEases[static_cast<std::size_t>(kDefaultEase)];
}

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

double EvaluateEase(Ease ease, double t, EaseParameters parameters) {
    t = std::clamp(t, 0.0, 1.0);
    const EaseEntry& entry = Entry(ease);
    if (entry.ease == Ease::InElastic || entry.ease == Ease::OutElastic || entry.ease == Ease::InOutElastic) {
        if (parameters.period <= 0.0) parameters.period = entry.defaults.period;
    }
    return entry.curve(t, parameters);
}

double EvaluateEase(Ease ease, double t) { return EvaluateEase(ease, t, Entry(ease).defaults); }

EaseParameters EaseDefaults(Ease ease) { return Entry(ease).defaults; }

std::string_view EaseName(Ease ease) { return Entry(ease).name; }

std::optional<Ease> ParseEase(std::string_view name) {
    for (const auto& entry : kEases) {
        if (SameName(entry.name, name)) return entry.ease;
    }
    return std::nullopt;
}

}  // namespace engine
