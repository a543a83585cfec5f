// Frames: the nodes of a retained-mode scene. A frame has a transform relative to its parent,
// children that it owns, and visuals and lights that it shows.
//
// Transform operations follow the conventions of rm/math.h. Where an operation takes a
// reference frame, positions and directions are given in that frame's coordinates; a null
// reference means the frame's parent (for a root frame, the world).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rm/math.h"
#include "rm/result.h"

namespace rm {

// How a new transform is combined with a frame's current one T.
enum class Combine {
    Replace,  // T = M
    Before,   // T = M * T: M acts first, in the frame's own coordinates
    After,    // T = T * M: M acts last, in the parent's coordinates
};

// Which turn LookAt may not use.
enum class Constraint {
    X,  // no turn about x: the frame's z axis stays level (in the reference's x-z plane)
    Y,  // no turn about y: the z axis stays in the reference's y-z plane
    Z,  // no roll: the z axis points straight at the target, y stays as upright as it can
};

// A number that grows with every change made to a scene anywhere in the program; renderers
// compare them to tell what they can keep from the last frame.
std::uint64_t NextChangeStamp();

struct Color {
    float red = 0;
    float green = 0;
    float blue = 0;
    float alpha = 1;
    bool operator==(const Color&) const = default;
};

// Something a frame shows: a mesh, or a texture drawn as a decal. Shared between frames.
class Visual {
public:
    virtual ~Visual() = default;
};

class Light {
public:
    virtual ~Light() = default;
};

// Light that falls on every face alike.
class AmbientLight : public Light {
public:
    explicit AmbientLight(Color color) : m_color(color) {}
    Color GetColor() const { return m_color; }

private:
    Color m_color;
};

class Frame {
public:
    // A frame with no parent: the root of a scene.
    static std::unique_ptr<Frame> CreateRoot();

    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;
    ~Frame();

    // A new child, owned by this frame.
    Frame* CreateChild();
    Frame* Parent() const { return m_parent; }
    std::vector<Frame*> GetChildren() const;
    std::size_t ChildCount() const { return m_children.size(); }
    // Deletes a child with everything below it; kObjectNotFound when it is not a child.
    Result DeleteChild(Frame* child);
    // Deletes every child with everything below them, in one pass (a graph's million cards
    // go in a fraction of a second; one by one, each would move all that follow it).
    Result DeleteChildren();

    Result SetName(std::string name);
    const std::string& Name() const;
    Result SetSceneBackground(Color color);
    Color SceneBackground() const;
    // A frame that moves by itself every frame (under the scene frame): the renderer keeps
    // what it made of it in the frame's own coordinates whatever its size, so that moving it
    // costs no rebuilding (by default only large branches are kept so).
    void SetMovesOften(bool often);
    bool MovesOften() const;

    Result AddTranslation(Combine combine, float x, float y, float z);
    // Combines a whole local transform (Replace sets it, as another frame's Transform gives).
    Result AddTransform(Combine combine, const Matrix& matrix);
    // kBadValue for an axis of length 0.
    Result AddRotation(Combine combine, float x, float y, float z, float radians);
    Result SetPosition(const Frame* reference, float x, float y, float z);
    Result GetPosition(const Frame* reference, Vector& position) const;
    // Turns the frame so that its z axis runs along `direction` and its y axis lies towards
    // `up`, both given in the reference's coordinates; neither need be unit length or
    // perpendicular. kBadValue when direction is zero or up runs along it.
    Result SetOrientation(const Frame* reference, Vector direction, Vector up);
    Result GetOrientation(const Frame* reference, Vector& direction, Vector& up) const;
    // Turns the frame so that its z axis points at the target's origin, within the
    // constraint, keeping its position. When the target's origin is where the frame stands
    // (no direction to look in), the frame looks along the reference's x axis, upright: a
    // quarter turn about y from the reference's own orientation, which a quarter turn back
    // about y undoes.
    Result LookAt(const Frame* target, const Frame* reference, Constraint constraint);
    // Applies the frame's motion for one step. Frames here have no motion of their own, so
    // this only checks the argument.
    Result Move(float delta);

    Result AddVisual(std::shared_ptr<Visual> visual);
    Result DeleteVisual(const Visual* visual);
    const std::vector<std::shared_ptr<Visual>>& GetVisuals() const { return m_visuals; }
    Result AddLight(std::shared_ptr<Light> light);
    const std::vector<std::shared_ptr<Light>>& GetLights() const;

    // Local to parent, and local to world.
    const Matrix& Transform() const { return m_transform; }
    Matrix WorldTransform() const;

    // The stamp of the last change to this frame or any frame below it: its transform, its
    // children, visuals or lights (not its name or background). Changes inside a mesh or a
    // texture are stamped on them.
    std::uint64_t SubtreeStamp() const { return m_subtreeStamp; }
    // The same, but for the frame's own transform: what lies below it in its own
    // coordinates. A renderer keeps what it made of a frame while this stays, however the
    // frame itself is turned or moved.
    std::uint64_t ContentStamp() const { return m_contentStamp; }

private:
    explicit Frame(Frame* parent) : m_parent(parent) {}
    // Reference to world; the parent's (or the world) for a null reference.
    Matrix ReferenceTransform(const Frame* reference) const;
    Matrix ParentWorldTransform() const;
    void Apply(rm::Combine combine, const Matrix& matrix);
    // Sets the rotation part so that the world orientation is `worldRotation`.
    void SetWorldRotation(const Matrix& worldRotation);
    // Stamps this frame and every frame above it; a change of only this frame's own
    // transform leaves its content stamp.
    void MarkChanged(bool ownTransformOnly = false);

    Frame* m_parent;
    std::vector<std::unique_ptr<Frame>> m_children;
    // What few frames have (the scene's and the camera's): kept apart, so that the
    // million frames of a large graph do not carry them.
    struct Extras {
        std::string name;
        Color background;
        std::vector<std::shared_ptr<Light>> lights;
        bool movesOften = false;
    };
    Extras& GetExtras();

    std::unique_ptr<Extras> m_extras;
    Matrix m_transform;
    std::vector<std::shared_ptr<Visual>> m_visuals;
    std::uint64_t m_subtreeStamp = NextChangeStamp();
    std::uint64_t m_contentStamp = m_subtreeStamp;
};

}  // namespace rm
