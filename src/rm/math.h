// Vectors and matrices of the retained-mode layer.
//
// Conventions (those of the retained mode the 3D view was designed for):
// - Left-handed coordinates, y up: x to the right, z away from the viewer.
// - Row vectors: a point p given in a frame's coordinates is p * T in its parent's, where T is
//   the frame's 4 x 4 transform with the rotation in the upper 3 x 3 and the translation in
//   the bottom row. Transforms chain left to right: p * T_child * T_parent.
// - A positive angle about an axis turns as Direct3D turns it: a quarter turn about +y takes
//   +x to -z, about +x takes +y to +z, about +z takes +x to +y.
#pragma once

#include <array>
#include <cmath>

namespace rm {

struct Vector {
    float x = 0;
    float y = 0;
    float z = 0;

    bool operator==(const Vector&) const = default;
};

inline Vector operator+(Vector a, Vector b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vector operator-(Vector a, Vector b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vector operator*(Vector a, float s) {
    return {a.x * s, a.y * s, a.z * s};
}
inline float Dot(Vector a, Vector b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vector Cross(Vector a, Vector b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float Length(Vector a) {
    return std::sqrt(Dot(a, a));
}

class Matrix {
public:
    // The identity.
    Matrix();

    static Matrix Translation(Vector offset);
    // A rotation by `radians` about `axis` (need not be unit length; must not be zero).
    static Matrix Rotation(Vector axis, float radians);
    // The rotation whose rows are the given axes (x, y, z of a frame).
    static Matrix FromAxes(Vector x, Vector y, Vector z);

    float& At(int row, int column) { return m_cells[row * 4 + column]; }
    float At(int row, int column) const { return m_cells[row * 4 + column]; }

    Vector Row(int row) const { return {At(row, 0), At(row, 1), At(row, 2)}; }
    Vector TranslationPart() const { return Row(3); }
    void SetTranslationPart(Vector offset);
    // The same matrix without its translation.
    Matrix RotationPart() const;

    Vector TransformPoint(Vector p) const;
    Vector TransformDirection(Vector d) const;
    // The inverse of a rotation-and-translation (rigid) transform; scaled transforms are not
    // used by frames.
    Matrix RigidInverse() const;

    friend Matrix operator*(const Matrix& a, const Matrix& b);
    bool operator==(const Matrix&) const = default;

private:
    std::array<float, 16> m_cells;
};

}  // namespace rm
