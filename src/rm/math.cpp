/*
 * Builds and applies 4 x 4 transforms for row vectors. The factories start from the identity and
 * overwrite just the cells they need, so the last column stays 0, 0, 0, 1. Transforming a point
 * can therefore skip that column and needs no divide by w.
 */
#include "rm/math.h"

namespace rm {

Matrix::Matrix() : m_cells{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1} {}

Matrix Matrix::Translation(Vector offset) {
    Matrix m;
    m.SetTranslationPart(offset);
    return m;
}

Matrix Matrix::Rotation(Vector axis, float radians) {
    const float length = Length(axis);
    // The cells below hold only for a unit axis, and a zero axis would divide by zero here. For
    // (0, 1, 0) and a quarter turn, c is about 0 and s and t about 1, so row 0 becomes (0, 0, -1).
    const Vector a = axis * (1.0f / length);
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const float t = 1 - c;
    Matrix m;
    m.At(0, 0) = c + t * a.x * a.x;
    m.At(0, 1) = t * a.x * a.y + s * a.z;
    m.At(0, 2) = t * a.x * a.z - s * a.y;
    m.At(1, 0) = t * a.x * a.y - s * a.z;
    m.At(1, 1) = c + t * a.y * a.y;
    m.At(1, 2) = t * a.y * a.z + s * a.x;
    m.At(2, 0) = t * a.x * a.z + s * a.y;
    m.At(2, 1) = t * a.y * a.z - s * a.x;
    m.At(2, 2) = c + t * a.z * a.z;
    return m;
}

Matrix Matrix::FromAxes(Vector x, Vector y, Vector z) {
    Matrix m;
    const Vector rows[3] = {x, y, z};
    for (int r = 0; r < 3; ++r) {
        m.At(r, 0) = rows[r].x;
        m.At(r, 1) = rows[r].y;
        m.At(r, 2) = rows[r].z;
    }
    return m;
}

void Matrix::SetTranslationPart(Vector offset) {
    At(3, 0) = offset.x;
    At(3, 1) = offset.y;
    At(3, 2) = offset.z;
}

Matrix Matrix::RotationPart() const {
    Matrix m = *this;
    m.SetTranslationPart({});
    return m;
}

Vector Matrix::TransformPoint(Vector p) const {
    return TransformDirection(p) + TranslationPart();
}

Vector Matrix::TransformDirection(Vector d) const {
    return {d.x * At(0, 0) + d.y * At(1, 0) + d.z * At(2, 0),
            d.x * At(0, 1) + d.y * At(1, 1) + d.z * At(2, 1),
            d.x * At(0, 2) + d.y * At(1, 2) + d.z * At(2, 2)};
}

Matrix Matrix::RigidInverse() const {
    Matrix inverse;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            inverse.At(r, c) = At(c, r);
        }
    }
    // Must follow the loop, as it uses the transposed rotation R': from q = p * R + t comes p = q
    // * R' - t * R', whose last term is the new translation row.
    inverse.SetTranslationPart(inverse.TransformDirection(TranslationPart()) * -1.0f);
    return inverse;
}

Matrix operator*(const Matrix& a, const Matrix& b) {
    Matrix product;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) {
                sum += a.At(r, k) * b.At(k, c);
            }
            product.At(r, c) = sum;
        }
    }
    return product;
}

}  // namespace rm
