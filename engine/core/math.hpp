/*
 * Supplies the arithmetic for positions, rotations and transforms as plain value types with free
 * functions. Rotations are built from angles, axes or directions into quaternions, which turn
 * vectors directly or go into a matrix through trs. Quaternion rotation and inversion assume unit
 * length, which the builders here aim to deliver. Products of quaternions and of matrices both
 * apply the right-hand operand first. Where a direction or length is too small to divide by, the
 * functions return a fixed fallback rather than infinities.
 */
#pragma once
// Small vector, quaternion and matrix types for the scene graph and every service.
// Conventions: left-handed world, +X right, +Y up, +Z forward (a camera looks down +Z);
// a positive yaw turns forward toward +X. Euler angles are in degrees, applied Z, then X,
// then Y (yaw last), as the aim code and the scene data expect.

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

inline constexpr float pi = 3.14159265358979323846f;
inline constexpr float deg_to_rad = pi / 180.0f;
inline constexpr float rad_to_deg = 180.0f / pi;

struct vec2 {
    float x = 0, y = 0;
    constexpr vec2 operator+(vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr vec2 operator-(vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const vec2&) const = default;
};

struct vec3 {
    float x = 0, y = 0, z = 0;
    constexpr vec3 operator+(const vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr vec3 operator-(const vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr vec3 operator-() const { return {-x, -y, -z}; }
    constexpr vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr vec3& operator+=(const vec3& o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr vec3& operator-=(const vec3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    constexpr bool operator==(const vec3&) const = default;

    static constexpr vec3 zero() { return {0, 0, 0}; }
    static constexpr vec3 one() { return {1, 1, 1}; }
    static constexpr vec3 up() { return {0, 1, 0}; }
    static constexpr vec3 forward() { return {0, 0, 1}; }
    static constexpr vec3 right() { return {1, 0, 0}; }
};

constexpr vec3 operator*(float s, const vec3& v) { return v * s; }
constexpr float dot(const vec3& a, const vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// The order of operands sets the sign: cross(up, forward) is right, (1,0,0), which look_rotation
// relies on.
constexpr vec3 cross(const vec3& a, const vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
constexpr vec3 scale(const vec3& a, const vec3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
inline float length(const vec3& v) { return std::sqrt(dot(v, v)); }
inline float distance(const vec3& a, const vec3& b) { return length(a - b); }
// A vector too short to have a direction becomes zero, so callers can test the result's length, as
// look_rotation does.
inline vec3 normalize(const vec3& v) {
    float l = length(v);
    return l > 1e-12f ? v / l : vec3{};
}
// t is not clamped; 1.5 goes past b by half the distance.
constexpr vec3 lerp(const vec3& a, const vec3& b, float t) { return a + (b - a) * t; }
// Going from 0 toward 10 on one axis with a step of 3 scales the difference by 0.3. The last step
// returns `to` itself, so a caller can compare for equality to see that it has arrived.
inline vec3 move_towards(const vec3& from, const vec3& to, float max_step) {
    vec3 d = to - from;
    float l = length(d);
    // The second test keeps a near-zero length out of the division even if max_step is negative.
    return (l <= max_step || l < 1e-12f) ? to : from + d * (max_step / l);
}

struct vec4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr bool operator==(const vec4&) const = default;
};

// Linear colour with alpha, components 0..1.
struct color {
    // The default is opaque white, not black or transparent.
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const color&) const = default;
    static constexpr color white() { return {1, 1, 1, 1}; }
    static constexpr color black() { return {0, 0, 0, 1}; }
    static constexpr color clear() { return {0, 0, 0, 0}; }
};
constexpr color lerp(const color& a, const color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

struct quat {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr bool operator==(const quat&) const = default;
    static constexpr quat identity() { return {0, 0, 0, 1}; }
    // Hamilton product: (a * b) * v equals a * (b * v), so b turns the vector first. Swapping the
    // operands generally gives another rotation.
    constexpr quat operator*(const quat& o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    // Rotates without building a matrix, and needs a unit quaternion. A yaw of 90 degrees is about
    // (0, 0.707, 0, 0.707); for v = (0,0,1), t is (1.414,0,0), v + t * w is (1,0,1), and the last
    // cross adds (0,0,-1), giving (1,0,0).
    constexpr vec3 operator*(const vec3& v) const {
        vec3 u{x, y, z};
        vec3 t = cross(u, v) * 2.0f;
        return v + t * w + cross(u, t);
    }
};

constexpr quat conjugate(const quat& q) { return {-q.x, -q.y, -q.z, q.w}; }
// The conjugate undoes a rotation only at unit length; normalize first if the quaternion may have
// drifted.
constexpr quat inverse(const quat& q) { return conjugate(q); }
constexpr float dot(const quat& a, const quat& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
// Falls back to the identity, so a zero quaternion becomes no rotation.
inline quat normalize(const quat& q) {
    float l = std::sqrt(dot(q, q));
    return l > 1e-12f ? quat{q.x / l, q.y / l, q.z / l, q.w / l} : quat{};
}
// The axis may have any non-zero length. Half the angle goes in because rotating a vector applies
// the quaternion twice, once on each side.
inline quat angle_axis(float degrees, const vec3& axis) {
    vec3 a = normalize(axis);
    float h = degrees * deg_to_rad * 0.5f;
    float s = std::sin(h);
    return {a.x * s, a.y * s, a.z * s, std::cos(h)};
}
// Rotation by Euler angles in degrees: Z first, then X, then Y.
inline quat euler(const vec3& deg) {
    // Read from the right: roll about Z acts first and yaw about Y last. euler_angles depends on
    // this order.
    return angle_axis(deg.y, vec3::up()) * angle_axis(deg.x, vec3::right()) * angle_axis(deg.z, vec3::forward());
}
// fmod keeps the sign of its input, so -90 stays -90 and is lifted to 270, while 450 becomes 90.
inline float wrap_degrees_360(float a) {
    a = std::fmod(a, 360.0f);
    return a < 0 ? a + 360.0f : a;
}
// Euler angles in degrees (each in [0, 360)) such that euler(result) == q.
inline vec3 euler_angles(const quat& q) {
    // This is the sine of the pitch, equal to minus the y of the rotated forward axis, so a
    // positive pitch looks down.
    float sinx = 2.0f * (q.w * q.x - q.y * q.z);
    // Rounding can push the value just past 1, where asin would return NaN.
    sinx = std::clamp(sinx, -1.0f, 1.0f);
    float ex = std::asin(sinx);
    float ey, ez;
    // The limit lies about 0.8 degrees short of vertical. Closer than that, both arguments of the
    // atan2 calls below shrink toward zero and yaw can't be told from roll.
    if (std::fabs(sinx) < 0.9999f) {
        ey = std::atan2(2.0f * (q.w * q.y + q.x * q.z), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
        ez = std::atan2(2.0f * (q.w * q.z + q.x * q.y), 1.0f - 2.0f * (q.x * q.x + q.z * q.z));
    } else {  // looking straight up or down: fold roll into yaw
        // Takes yaw from the rotated right axis, which keeps its length when forward is vertical.
        ey = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
        ez = 0;
    }
    return {wrap_degrees_360(ex * rad_to_deg), wrap_degrees_360(ey * rad_to_deg), wrap_degrees_360(ez * rad_to_deg)};
}
// Turns at constant speed along the arc from a to b. b is taken by value because it may be
// negated.
inline quat slerp(const quat& a, quat b, float t) {
    float c = dot(a, b);
    // q and -q are the same rotation; flipping b when the dot product is negative picks the
    // shorter way round.
    if (c < 0) { b = {-b.x, -b.y, -b.z, -b.w}; c = -c; }
    // Here the sine used as divisor is close to zero, so nearly equal rotations are blended
    // linearly and brought back to unit length.
    if (c > 0.9995f) {
        return normalize(quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t});
    }
    float th = std::acos(c), s = std::sin(th);
    // The weights follow the arc: with c = 0 and t = 0.5, th is 90 degrees and both weights are
    // about 0.707.
    float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}
// Rotation whose forward (+Z) points along `forward`, with `up` as the up hint.
inline quat look_rotation(const vec3& forward, const vec3& up = vec3::up()) {
    vec3 f = normalize(forward);
    // No direction to look in: the identity is returned.
    if (length(f) < 1e-6f) return {};
    vec3 r = normalize(cross(up, f));
    // When forward is parallel to up their cross product vanishes, so +Z serves as the hint.
    // Looking straight up then gives right (-1,0,0) and up (0,0,1).
    if (length(r) < 1e-6f) r = normalize(cross(vec3::forward(), f));
    // f and r are perpendicular unit vectors, so u needs no normalizing.
    vec3 u = cross(f, r);
    // Rotation matrix columns r, u, f -> quaternion.
    float m00 = r.x, m01 = u.x, m02 = f.x, m10 = r.y, m11 = u.y, m12 = f.y, m20 = r.z, m21 = u.z, m22 = f.z;
    float tr = m00 + m11 + m22;
    quat q;
    // The four branches give the same rotation; the choice keeps the divisor s well away from
    // zero. Facing (0,0,-1) has a trace of -1 and m11 as the largest diagonal entry, so s = 4 and
    // the result is (0,1,0,0), a half turn about Y.
    if (tr > 0) {
        float s = std::sqrt(tr + 1.0f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return normalize(q);
}
// Angle in degrees between two rotations.
inline float angle_between(const quat& a, const quat& b) {
    // The absolute value treats q and -q as one rotation, so the angle stays within 0..180; the
    // cap keeps rounding from handing acos more than 1.
    float c = std::min(std::fabs(dot(a, b)), 1.0f);
    return 2.0f * std::acos(c) * rad_to_deg;
}
// Rotations 90 degrees apart with a limit of 30 give slerp a t of 1/3. Within the limit `to` is
// returned exactly, so repeated calls do arrive.
inline quat rotate_towards(const quat& from, const quat& to, float max_degrees) {
    float a = angle_between(from, to);
    return a <= max_degrees || a < 1e-6f ? to : slerp(from, to, max_degrees / a);
}

// Column-major 4x4 matrix (m[column][row]), as OpenGL expects.
struct mat4 {
    // A new matrix is the identity, which the builders and the singular case of inverse count on.
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    static mat4 identity() { return {}; }
    // The right operand acts first: (a * b) applied to a point equals a applied to b's result.
    mat4 operator*(const mat4& o) const {
        mat4 r;
        for (int c = 0; c < 4; ++c)
            for (int rr = 0; rr < 4; ++rr) {
                float s = 0;
                for (int k = 0; k < 4; ++k) s += m[k][rr] * o.m[c][k];
                r.m[c][rr] = s;
            }
        return r;
    }
    // Treats p as having w = 1, so translation counts, and divides by the resulting w, which a
    // projection needs. If w is nearly zero the undivided values come back.
    vec3 transform_point(const vec3& p) const {
        float x = m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0];
        float y = m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1];
        float z = m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2];
        float w = m[0][3] * p.x + m[1][3] * p.y + m[2][3] * p.z + m[3][3];
        return std::fabs(w) > 1e-12f ? vec3{x / w, y / w, z / w} : vec3{x, y, z};
    }
    // Leaves out translation and the divide by w, as suits directions and offsets; scale still
    // changes the length.
    vec3 transform_vector(const vec3& v) const {
        return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
                m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
    }
};

mat4 trs(const vec3& t, const quat& r, const vec3& s);
mat4 inverse(const mat4& a);
// View space looks down +Z with +X right; maps to GL clip space (depth -1..1).
mat4 perspective(float fov_y_degrees, float aspect, float near_plane, float far_plane);
mat4 orthographic(float left, float right, float bottom, float top, float near_plane, float far_plane);

// NaN fails both comparisons and passes through unchanged.
constexpr float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
constexpr float lerp(float a, float b, float t) { return a + (b - a) * t; }
inline float move_towards(float from, float to, float max_step) {
    // Returns `to` itself within one step, so the value does not overshoot and swing around the
    // target.
    return std::fabs(to - from) <= max_step ? to : from + (to > from ? max_step : -max_step);
}
// Truncation toward zero, saturated so out-of-range floats never hit undefined behaviour.
inline int to_int(float v) {
    // Must be tested first, since NaN fails both range checks and would reach the cast.
    if (std::isnan(v)) return 0;
    // The largest int has no exact float, and this literal rounds to 2147483648, so >= catches the
    // first value that does not fit.
    if (v >= 2147483647.0f) return std::numeric_limits<int>::max();
    if (v <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

}  // namespace engine
