// Plain records of two, three and four numbers, as data files hold them.
#pragma once

/// A point or a size.
template <class T>
struct GxVector2 {
    T x{};
    T y{};

    bool operator==(const GxVector2&) const = default;
};

namespace vek {

/// A colour: red, green, blue.
template <class T>
struct TVector3 {
    T x{};
    T y{};
    T z{};

    bool operator==(const TVector3&) const = default;
};

/// A frame around a text.
template <class T>
struct TVector4 {
    T x{};
    T y{};
    T z{};
    T w{};

    bool operator==(const TVector4&) const = default;
};

}  // namespace vek
