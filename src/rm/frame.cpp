/*
 * Keeps a tree of transforms in which each node owns its children and stores one matrix relative
 * to its parent. World values are not cached: they are multiplied together up the parent chain on
 * each request, with the local matrix on the left. Operations that take a reference frame go
 * through world coordinates and come back into the parent's. Changes to transforms, children,
 * visuals and lights take a fresh number from one program-wide counter and write it up to the
 * root, so that a renderer can see at any level whether something below is new.
 */
#include "rm/frame.h"

#include "rm/faults.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace rm {

namespace {

constexpr float kTiny = 1e-12f;

}  // namespace

// The first stamp is 1. Relaxed order is enough because only the numbers themselves must differ
// between threads; a stamp does not publish other data.
std::uint64_t NextChangeStamp() {
    static std::atomic<std::uint64_t> counter{0};
    return counter.fetch_add(1, std::memory_order_relaxed) + 1;
}

std::unique_ptr<Frame> Frame::CreateRoot() {
    return std::unique_ptr<Frame>(new Frame(nullptr));
}

Frame::~Frame() = default;

// The returned pointer stays good when the vector grows, since only the owning pointers move, not
// the frames. It dies with the child or with this frame.
Frame* Frame::CreateChild() {
    m_children.push_back(std::unique_ptr<Frame>(new Frame(this)));
    MarkChanged();
    return m_children.back().get();
}

std::vector<Frame*> Frame::GetChildren() const {
    std::vector<Frame*> children;
    children.reserve(m_children.size());
    for (const auto& child : m_children) {
        children.push_back(child.get());
    }
    return children;
}

Result Frame::DeleteChild(Frame* child) {
    RM_RETURN_IF_FAULT("Frame::DeleteChild");
    const auto found = std::find_if(m_children.begin(), m_children.end(),
                                    [&](const auto& owned) { return owned.get() == child; });
    if (found == m_children.end()) {
        return kObjectNotFound;
    }
    // Frees the whole branch, so pointers to frames in it dangle from here on; the later children
    // move up and keep their order.
    m_children.erase(found);
    MarkChanged();
    return kOk;
}

Result Frame::DeleteChildren() {
    RM_RETURN_IF_FAULT("Frame::DeleteChildren");
    m_children.clear();
    MarkChanged();
    return kOk;
}

// Allocates on first use. Only setters call it; the getters test m_extras and fall back to a
// default, so reading does not make a plain frame bigger.
Frame::Extras& Frame::GetExtras() {
    if (!m_extras) {
        m_extras = std::make_unique<Extras>();
    }
    return *m_extras;
}

Result Frame::SetName(std::string name) {
    RM_RETURN_IF_FAULT("Frame::SetName");
    GetExtras().name = std::move(name);
    return kOk;
}

const std::string& Frame::Name() const {
    static const std::string kNoName;
    return m_extras ? m_extras->name : kNoName;
}

Result Frame::SetSceneBackground(Color color) {
    RM_RETURN_IF_FAULT("Frame::SetSceneBackground");
    GetExtras().background = color;
    return kOk;
}

void Frame::SetMovesOften(bool often) {
    GetExtras().movesOften = often;
}

bool Frame::MovesOften() const {
    return m_extras && m_extras->movesOften;
}

Color Frame::SceneBackground() const {
    return m_extras ? m_extras->background : Color{};
}

const std::vector<std::shared_ptr<Light>>& Frame::GetLights() const {
    static const std::vector<std::shared_ptr<Light>> kNoLights;
    return m_extras ? m_extras->lights : kNoLights;
}

Matrix Frame::ParentWorldTransform() const {
    return m_parent ? m_parent->WorldTransform() : Matrix();
}

Matrix Frame::WorldTransform() const {
    return m_transform * ParentWorldTransform();
}

Matrix Frame::ReferenceTransform(const Frame* reference) const {
    return reference ? reference->WorldTransform() : ParentWorldTransform();
}

// A moved frame looks the same in its own coordinates but not in its parent's, so the frames above
// get both stamps even when ownTransformOnly is set. If a frame moves at stamp 42, its subtree
// stamp becomes 42 and its content stamp stays, while its parent has 42 in both.
void Frame::MarkChanged(bool ownTransformOnly) {
    const std::uint64_t stamp = NextChangeStamp();
    m_subtreeStamp = stamp;
    if (!ownTransformOnly) {
        m_contentStamp = stamp;
    }
    for (Frame* frame = m_parent; frame; frame = frame->m_parent) {
        frame->m_subtreeStamp = stamp;
        frame->m_contentStamp = stamp;
    }
}

void Frame::Apply(rm::Combine combine, const Matrix& matrix) {
    MarkChanged(true);
    switch (combine) {
        case rm::Combine::Replace:
            m_transform = matrix;
            break;
        case rm::Combine::Before:
            m_transform = matrix * m_transform;
            break;
        case rm::Combine::After:
            m_transform = m_transform * matrix;
            break;
    }
}

Result Frame::AddTranslation(rm::Combine combine, float x, float y, float z) {
    RM_RETURN_IF_FAULT("Frame::AddTranslation");
    Apply(combine, Matrix::Translation({x, y, z}));
    return kOk;
}

Result Frame::AddTransform(rm::Combine combine, const Matrix& matrix) {
    RM_RETURN_IF_FAULT("Frame::AddTransform");
    Apply(combine, matrix);
    return kOk;
}

Result Frame::AddRotation(rm::Combine combine, float x, float y, float z, float radians) {
    RM_RETURN_IF_FAULT("Frame::AddRotation");
    if (Length({x, y, z}) < kTiny || !std::isfinite(radians)) {
        return kBadValue;
    }
    Apply(combine, Matrix::Rotation({x, y, z}, radians));
    return kOk;
}

// Takes the point into world coordinates and then into the parent's, where the translation part
// lives. With an unrotated parent at (10, 0, 0) and an unrotated reference at (4, 0, 0), the point
// (1, 0, 0) is (5, 0, 0) in the world and is stored as (-5, 0, 0).
Result Frame::SetPosition(const Frame* reference, float x, float y, float z) {
    RM_RETURN_IF_FAULT("Frame::SetPosition");
    const Vector world = ReferenceTransform(reference).TransformPoint({x, y, z});
    m_transform.SetTranslationPart(ParentWorldTransform().RigidInverse().TransformPoint(world));
    MarkChanged(true);
    return kOk;
}

Result Frame::GetPosition(const Frame* reference, Vector& position) const {
    RM_RETURN_IF_FAULT("Frame::GetPosition");
    const Vector world = WorldTransform().TranslationPart();
    position = ReferenceTransform(reference).RigidInverse().TransformPoint(world);
    return kOk;
}

// Solves world = local * parent for the local rotation by multiplying with the parent's inverse on
// the right. The assignment overwrites the entire matrix, so the position is read before it and
// put back after.
void Frame::SetWorldRotation(const Matrix& worldRotation) {
    const Vector position = m_transform.TranslationPart();
    m_transform = worldRotation * ParentWorldTransform().RotationPart().RigidInverse();
    m_transform.SetTranslationPart(position);
    MarkChanged(true);
}

Result Frame::SetOrientation(const Frame* reference, Vector direction, Vector up) {
    RM_RETURN_IF_FAULT("Frame::SetOrientation");
    const float directionLength = Length(direction);
    if (directionLength < kTiny) {
        return kBadValue;
    }
    const Vector z = direction * (1.0f / directionLength);
    // For direction (0, 0, 2) and up (0, 1, 1), z is (0, 0, 1), x is (1, 0, 0) and y comes out as
    // (0, 1, 0): the part of up along z is dropped. A zero up gives a zero x and is refused as
    // well.
    Vector x = Cross(up, z);
    const float xLength = Length(x);
    if (xLength < kTiny) {
        return kBadValue;
    }
    x = x * (1.0f / xLength);
    const Vector y = Cross(z, x);
    SetWorldRotation(Matrix::FromAxes(x, y, z) * ReferenceTransform(reference).RotationPart());
    return kOk;
}

Result Frame::GetOrientation(const Frame* reference, Vector& direction, Vector& up) const {
    RM_RETURN_IF_FAULT("Frame::GetOrientation");
    const Matrix relative = WorldTransform().RotationPart() *
                            ReferenceTransform(reference).RotationPart().RigidInverse();
    // Undoes SetOrientation: rows 2 and 1 are the z and y axes it was built from.
    direction = relative.Row(2);
    up = relative.Row(1);
    return kOk;
}

Result Frame::LookAt(const Frame* target, const Frame* reference, Constraint constraint) {
    RM_RETURN_IF_FAULT("Frame::LookAt");
    if (!target) {
        return kBadObject;
    }
    const Matrix toReference = ReferenceTransform(reference).RigidInverse();
    const Vector from = toReference.TransformPoint(WorldTransform().TranslationPart());
    const Vector to = toReference.TransformPoint(target->WorldTransform().TranslationPart());
    Vector direction = to - from;
    // With the frame at the origin and the target at (3, 4, 0), X leaves (3, 0, 0) and Y leaves
    // (0, 4, 0). Z changes nothing.
    if (constraint == Constraint::X) {
        direction.y = 0;
    } else if (constraint == Constraint::Y) {
        direction.x = 0;
    }
    // Also reached when the constraint took away the only component there was, as for X with the
    // target straight above.
    if (Length(direction) < kTiny) {
        return SetOrientation(reference, {1, 0, 0}, {0, 1, 0});
    }
    // Up is the reference's y, unless the direction runs along it.
    Vector up{0, 1, 0};
    if (Length(Cross(up, direction)) < kTiny * Length(direction) + kTiny) {
        up = {0, 0, -1};
    }
    return SetOrientation(reference, direction, up);
}

Result Frame::Move(float delta) {
    RM_RETURN_IF_FAULT("Frame::Move");
    return std::isfinite(delta) ? kOk : kBadValue;
}

Result Frame::AddVisual(std::shared_ptr<Visual> visual) {
    RM_RETURN_IF_FAULT("Frame::AddVisual");
    if (!visual) {
        return kBadObject;
    }
    m_visuals.push_back(std::move(visual));
    MarkChanged();
    return kOk;
}

// Removes one entry, the first match: a visual that was added twice is still there once.
Result Frame::DeleteVisual(const Visual* visual) {
    RM_RETURN_IF_FAULT("Frame::DeleteVisual");
    const auto found = std::find_if(m_visuals.begin(), m_visuals.end(),
                                    [&](const auto& shown) { return shown.get() == visual; });
    if (found == m_visuals.end()) {
        return kObjectNotFound;
    }
    m_visuals.erase(found);
    MarkChanged();
    return kOk;
}

Result Frame::AddLight(std::shared_ptr<Light> light) {
    RM_RETURN_IF_FAULT("Frame::AddLight");
    if (!light) {
        return kBadObject;
    }
    GetExtras().lights.push_back(std::move(light));
    MarkChanged();
    return kOk;
}

}  // namespace rm
