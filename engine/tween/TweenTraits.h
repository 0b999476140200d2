/*
 * Turns a value into a row of doubles and back, so that tweens can do arithmetic on numbers,
 * vectors and colours with one set of formulas. The concepts detect which member names a type has,
 * Members turns them into an array of member pointers, and TweenTraits uses the axis number as an
 * index into that array. TweenMath builds on kAxes, Get and Set alone, so a specialised
 * TweenTraits works with it unchanged.
 */
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <type_traits>

namespace engine {

// How tweens read and write a value kind, one axis at a time: numbers are one axis, types with public
// x/y(/z/w) or r/g/b(/a) members are two to four. Other kinds specialise TweenTraits with the same
// members (kAxes, Get, Set).
namespace tween_detail {
template <class T>
concept HasXY = requires(T v) {
    v.x;
    v.y;
};
template <class T>
concept HasXYZ = HasXY<T> && requires(T v) {
    v.z;
};
template <class T>
concept HasXYZW = HasXYZ<T> && requires(T v) {
    v.w;
};
template <class T>
concept HasRGB = requires(T v) {
    v.r;
    v.g;
    v.b;
};
template <class T>
concept HasRGBA = HasRGB<T> && requires(T v) {
    v.a;
};

template <class T>
constexpr auto Members() {
    // The widest match has to be tested first: a type with x, y, z and w also satisfies HasXY, and
    // testing that first would drop z and w.
    if constexpr (HasXYZW<T>)
        return std::array{&T::x, &T::y, &T::z, &T::w};
    else if constexpr (HasXYZ<T>)
        return std::array{&T::x, &T::y, &T::z};
    else if constexpr (HasXY<T>)
        return std::array{&T::x, &T::y};
    else if constexpr (HasRGBA<T>)
        return std::array{&T::r, &T::g, &T::b, &T::a};
    else if constexpr (HasRGB<T>)
        return std::array{&T::r, &T::g, &T::b};
    else
        return std::array<int, 0>{};
}

template <class T>
constexpr int AxisCount() {
    if constexpr (std::is_arithmetic_v<T>)
        return 1;
    else
        return static_cast<int>(Members<T>().size());
}
}  // namespace tween_detail

template <class T>
struct TweenTraits {
    static constexpr bool kScalar = std::is_arithmetic_v<T>;
    static constexpr int kAxes = tween_detail::AxisCount<T>();
    // A type with none of the known member sets gets the empty array, so its axis count is 0 and
    // it stops here at compile time.
    static_assert(kAxes > 0, "this value kind needs a TweenTraits specialisation");

    static double Get(const T& v, int axis) {
        if constexpr (kScalar) {
            return static_cast<double>(v);
        } else {
            return static_cast<double>(v.*(tween_detail::Members<T>()[static_cast<std::size_t>(axis)]));
        }
    }
    static void Set(T& v, int axis, double value) {
        if constexpr (kScalar) {
            v = Convert<T>(value);
        } else {
            auto member = tween_detail::Members<T>()[static_cast<std::size_t>(axis)];
            using M = std::remove_reference_t<decltype(v.*member)>;
            v.*member = Convert<M>(value);
        }
    }

private:
    template <class M>
    static M Convert(double value) {
        // Integers round to the nearest, halves away from zero: a Lerp from 0 to 3 at 0.5 gives
        // 1.5 and stores 2, where a bare cast would cut it to 1.
        if constexpr (std::is_integral_v<M>)
            return static_cast<M>(std::lround(value));
        else
            return static_cast<M>(value);
    }
};

// Axis-wise arithmetic on any tweenable kind.
template <class T>
struct TweenMath {
    using Traits = TweenTraits<T>;

    // a + (b - a) * t, not clamped.
    static T Lerp(const T& a, const T& b, double t) {
        // Starting from a copy of a keeps whatever parts of T are not axes.
        T out = a;
        for (int i = 0; i < Traits::kAxes; ++i) {
            const double x = Traits::Get(a, i);
            Traits::Set(out, i, x + (Traits::Get(b, i) - x) * t);
        }
        return out;
    }
    // a + b * s
    static T AddScaled(const T& a, const T& b, double s) {
        T out = a;
        for (int i = 0; i < Traits::kAxes; ++i) Traits::Set(out, i, Traits::Get(a, i) + Traits::Get(b, i) * s);
        return out;
    }
    static T Add(const T& a, const T& b) { return AddScaled(a, b, 1.0); }
    static T Sub(const T& a, const T& b) { return AddScaled(a, b, -1.0); }
    static double Distance(const T& a, const T& b) {
        double sum = 0.0;
        for (int i = 0; i < Traits::kAxes; ++i) {
            const double d = Traits::Get(b, i) - Traits::Get(a, i);
            // From (0, 0) to (3, 4) this sums 9 + 16 = 25, a distance of 5.
            sum += d * d;
        }
        return std::sqrt(sum);
    }
};

}  // namespace engine
