/*
 * Draws a scene's frames with few GL calls by keeping, for each child of the scene, a Branch of
 * instance data that is rebuilt only when its content changes. When draws come, go or change,
 * those of all branches are merged into m_draws and the solid instances go to the GPU. Each frame
 * then sorts rods into boxes or lines and balls into meshes or points by their size on screen, and
 * draws solids, balls, rods, lines, points and decals in that order. The merged draws point into
 * branches and geometries, so they must be made anew before use whenever either changes.
 */
#include "rm/gl/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <tuple>

#include "rm/gl/heap_tuning.h"
#include "rm/gl/shaders.h"

namespace rm::gl {

namespace {

// Per instance: the world matrix by rows, the group colour, the label (layer, or -1 for
// none; then decal transparency 0 or 1, or for a rod whether it may go as a line) and the
// transparent colour.
constexpr int kInstanceFloats = 16 + 4 + 2 + 3;
// The matrix's 16 floats come before the colour.
constexpr int kColourAt = 16;
// The colour's 4 floats end here; the label takes 2 and the transparent colour starts at 22.
constexpr int kLabelAt = 20;
// Per end of a line: its position and colour (a point has one end).
constexpr int kLineVertexFloats = 3 + 4;
// A card under this many pixels across is a point.
constexpr float kPointPixels = 2.5f;
// Instances a block holds.
constexpr std::size_t kBlockSize = 64;
// Pixels of thin lines a frame draws at most: a graph seen whole may have a million lines
// hundreds of pixels long, on top of one another. Beyond this, a fair share of them is drawn,
// the same share of the same lines frame after frame (no flicker).
constexpr float kLinePixelBudget = 5e6f;

// A number spread over all 32 bits from a rod's index, the same every frame.
std::uint32_t Spread(std::size_t index) {
    // Neighbouring indices come out far apart, so a cut by value picks rods from all over. Without
    // the sum, index 0 would stay 0 through each step.
    std::uint64_t x = index + 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>(x ^ (x >> 31));
}

// How far the matrix stretches a length at most (the longest of its axes).
float LargestScale(const Matrix& world) {
    // Under p * M, row r is where local axis r goes, so rows are measured and not columns. A scale
    // of {2, -3, 1} gives 3: the sign falls away.
    float largest = 0;
    for (int r = 0; r < 3; ++r) {
        largest = std::max(largest, Length(world.Row(r)));
    }
    return largest;
}

// Undoes the layout PlanBatch writes: float 7 is row 1, column 3.
Matrix InstanceMatrix(const float* instance) {
    Matrix world;
    for (int cell = 0; cell < 16; ++cell) {
        world.At(cell / 4, cell % 4) = instance[cell];
    }
    return world;
}

// Where each per-instance attribute of the mesh shader lies in an instance: its location,
// its floats and its first float.
struct InstanceAttribute {
    // Offsets count floats from the start of the instance, not bytes; the code that uses them
    // multiplies by sizeof(float).
    GLuint location;
    GLint size;
    int offset;
};
// Locations 0 and 1 belong to the vertex's position and texture coordinates. The matrix takes four
// locations, one a row. The sizes add up to kInstanceFloats (5 * 4 + 2 + 3 = 25); a change of
// layout must be made here, in PlanBatch and in the mesh shader together.
constexpr InstanceAttribute kInstanceAttributes[] = {{2, 4, 0},  {3, 4, 4},  {4, 4, 8}, {5, 4, 12},
                                                     {6, 4, 16}, {7, 2, 20}, {8, 3, 22}};

// Matrices are row-vector (p * M) and stored row by row; handed to GL untransposed they
// are the column-vector matrices GL expects.
void SetMatrix(const Api& api, GLint location, const Matrix& matrix) {
    float cells[16];
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            cells[r * 4 + c] = matrix.At(r, c);
        }
    }
    // A uniform goes to the program in use, so the caller must have selected the one `location`
    // came from.
    api.UniformMatrix4fv(location, 1, GL_FALSE, cells);
}

// One byte of a 0xRRGGBB colour as 0 to 1, with shift 16 for red, 8 for green and 0 for blue:
// 0xFF8000 with shift 8 gives 128 / 255, about 0.5.
float Channel(std::uint32_t rgb, int shift) {
    return static_cast<float>((rgb >> shift) & 0xFF) / 255.0f;
}

// Relies on a default Matrix being the identity, which leaves the fourth row and column right.
Matrix ScaleMatrix(Vector scale) {
    Matrix m;
    m.At(0, 0) = scale.x;
    m.At(1, 1) = scale.y;
    m.At(2, 2) = scale.z;
    return m;
}

}  // namespace

// Lives only while a branch is built. `world` is in the branch's coordinates, which are the
// world's only when the branch is baked; the mesh is a bare pointer that its frame keeps alive.
struct Renderer::Instance {
    Matrix world;
    const Mesh* mesh = nullptr;
};

// Meshes of one geometry and one winding, which can share a vertex array and a front-face setting
// and so go out as instanced draws.
struct Renderer::Batch {
    std::shared_ptr<const MeshGeometry> geometry;
    bool mirrored = false;
    std::vector<Instance> instances;
};

// What one branch of the scene draws, and what it was built from. A large branch (a graph's
// tree frame) stands in its frame's own coordinates, so that turning the frame costs no
// rebuilding; a small one (a card of its own) is baked into the world, so that many of them
// merge into few draws.
struct Renderer::Branch {
    // The frame's content stamp when the branch was built; IsCurrent compares it with the frame's
    // present one.
    std::uint64_t stamp = 0;
    bool baked = false;
    Matrix bakedPlace;  // the place a baked branch was built at
    // What takes the branch's coordinates to the world, as of this frame (none when baked).
    Matrix place;
    // Bare pointers with the stamp each had at building. BuildBranch sorts them and drops repeats,
    // so a mesh on many frames is checked once.
    std::vector<std::pair<const Mesh*, std::uint64_t>> meshes;
    // Label textures with their revisions, so that a redrawn label makes the branch out of date.
    std::vector<std::pair<const Texture*, std::uint64_t>> textures;
    Color ambient{0, 0, 0, 1};
    std::vector<std::pair<std::shared_ptr<const Texture>, Matrix>> decals;
    // kInstanceFloats floats an instance, one draw after another.
    std::vector<float> data;
    // Four floats an instance, where the fourth is no opacity but a mark: 1 gives a point, 0 gives
    // none because another group of the mesh does, -1 means the instance must be drawn as a mesh.
    std::vector<float> farColours;  // of the draws that may go as points
    std::vector<Draw> draws;        // offsets into `data`
    // Cleared for all kept branches at the start of a frame and set for those whose frame is still
    // a child of the scene; the others are erased.
    bool seen = false;

    // Whether the branch below `frame` is still what it was built from (wherever the frame
    // itself now stands). Meshes are checked only while the frames are unchanged (which keeps
    // them alive), textures only while the meshes are (which hold them).
    bool IsCurrent(const Frame& frame, const Matrix& framePlace) const {
        // A baked branch has its place multiplied into its data, so a move makes it out of date. A
        // branch in its own coordinates needs only a new `place`.
        if (stamp != frame.ContentStamp() || (baked && !(bakedPlace == framePlace))) {
            return false;
        }
        for (const auto& [mesh, meshStamp] : meshes) {
            if (mesh->Stamp() != meshStamp) {
                return false;
            }
        }
        for (const auto& [texture, revision] : textures) {
            if (texture->Revision() != revision) {
                return false;
            }
        }
        return true;
    }
};

// `field` is half the extent of the longer side at the front plane. With field 0.5, front 1 and a
// view of 800 by 600, halfWidth is 0.5 and halfHeight 0.375, so the x and y scales are 2 and about
// 2.67 and the picture keeps its proportions.
Matrix ProjectionMatrix(const ViewSettings& view, int width, int height) {
    const float longer = static_cast<float>(std::max(1, std::max(width, height)));
    const float atDistanceOne = view.field / view.front;
    const float halfWidth = atDistanceOne * static_cast<float>(width) / longer;
    const float halfHeight = atDistanceOne * static_cast<float>(height) / longer;
    const float n = view.front;
    const float f = view.back;
    Matrix p;
    p.At(0, 0) = 1.0f / halfWidth;
    p.At(1, 1) = 1.0f / halfHeight;
    // The camera looks along +z, and w becomes z. Depth runs from -1 at the front to 1 at the
    // back: with n = 1 and f = 101, a point at z = 1 gets 1.02 - 2.02 = -1, and one at z = 101
    // gets 103.02 - 2.02 = 101, which divided by w is 1.
    p.At(2, 2) = (f + n) / (f - n);
    p.At(2, 3) = 1.0f;
    p.At(3, 2) = -2.0f * f * n / (f - n);
    // The identity's 1 must go, or w would be z + 1.
    p.At(3, 3) = 0.0f;
    return p;
}

Renderer::Renderer(const Api& api) : m_api(api) {}

// Needs the renderer's own context current, since names mean something only there. Objects that
// Initialize never reached are still 0 and are passed over.
Renderer::~Renderer() {
    for (auto& [key, geometry] : m_geometries) {
        FreeGeometry(geometry);
    }
    for (TexturePage& page : m_pages) {
        m_api.DeleteTextures(1, &page.name);
    }
    for (auto& [key, decal] : m_decals) {
        m_api.DeleteTextures(1, &decal.name);
    }
    if (m_decalQuad.vertexArray) {
        m_api.DeleteVertexArrays(1, &m_decalQuad.vertexArray);
        m_api.DeleteBuffers(1, &m_decalQuad.vertexBuffer);
    }
    if (m_instanceBuffer) {
        m_api.DeleteBuffers(1, &m_instanceBuffer);
    }
    for (GLuint array : {m_lineVertexArray, m_pointVertexArray}) {
        if (array) {
            m_api.DeleteVertexArrays(1, &array);
        }
    }
    for (GLuint buffer : {m_lineBuffer, m_thickBuffer, m_nearBuffer, m_pointBuffer}) {
        if (buffer) {
            m_api.DeleteBuffers(1, &buffer);
        }
    }
    for (GLuint program : {m_meshProgram, m_lineProgram, m_decalProgram}) {
        if (program) {
            m_api.DeleteProgram(program);
        }
    }
}

// Must succeed before Render, with the context current. Programs come first, so a shader that does
// not compile or link ends it before any buffer or vertex array is made.
Outcome<> Renderer::Initialize() {
    KeepFreedMemoryForFrames();
    const struct {
        GLuint* program;
        const char* vertex;
        const char* fragment;
    } programs[] = {{&m_meshProgram, kMeshVertexShader, kMeshFragmentShader},
                    {&m_lineProgram, kLineVertexShader, kLineFragmentShader},
                    {&m_decalProgram, kDecalVertexShader, kDecalFragmentShader}};
    // Each program is stored as soon as it links, so that those made before a failure are freed by
    // the destructor.
    for (const auto& made : programs) {
        const Outcome<GLuint> program = LinkProgram(m_api, made.vertex, made.fragment);
        if (!program) {
            return program.Error();
        }
        *made.program = program.Value();
    }
    // The mesh and line programs share one set of uniform names, so one lookup serves both.
    m_mesh = FindMeshUniforms(m_meshProgram);
    m_line = FindMeshUniforms(m_lineProgram);
    m_decalMatrix = m_api.GetUniformLocation(m_decalProgram, "viewProjection");
    m_decalTransparent = m_api.GetUniformLocation(m_decalProgram, "transparent");
    m_decalUseKey = m_api.GetUniformLocation(m_decalProgram, "useKey");
    m_decalImage = m_api.GetUniformLocation(m_decalProgram, "image");
    // Only names so far: EnsureCapacity gives these buffers their storage. The instance buffer
    // must have its name before the first geometry is uploaded, because Upload points vertex
    // arrays at it.
    m_api.GenBuffers(1, &m_instanceBuffer);
    m_api.GenBuffers(1, &m_thickBuffer);
    m_api.GenBuffers(1, &m_nearBuffer);
    // Lines and points: a position and a colour a vertex.
    for (auto [array, buffer] : {std::pair{&m_lineVertexArray, &m_lineBuffer},
                                 std::pair{&m_pointVertexArray, &m_pointBuffer}}) {
        m_api.GenBuffers(1, buffer);
        m_api.GenVertexArrays(1, array);
        m_api.BindVertexArray(*array);
        // A vertex array records the buffer bound at the time of VertexAttribPointer, so both must
        // be bound before the attributes are described.
        m_api.BindBuffer(GL_ARRAY_BUFFER, *buffer);
        m_api.EnableVertexAttribArray(0);
        m_api.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kLineVertexFloats * sizeof(float),
                                  nullptr);
        m_api.EnableVertexAttribArray(1);
        m_api.VertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, kLineVertexFloats * sizeof(float),
                                  reinterpret_cast<const void*>(3 * sizeof(float)));
    }

    // A quad for decals, rebuilt in place for each one.
    m_api.GenVertexArrays(1, &m_decalQuad.vertexArray);
    m_api.GenBuffers(1, &m_decalQuad.vertexBuffer);
    m_api.BindVertexArray(m_decalQuad.vertexArray);
    m_api.BindBuffer(GL_ARRAY_BUFFER, m_decalQuad.vertexBuffer);
    // Room for four corners of five floats: the position and the texture coordinates. DrawDecal
    // gives the same name new storage, so the attribute pointers set here stay good.
    m_api.BufferData(GL_ARRAY_BUFFER, 4 * 5 * sizeof(float), nullptr, GL_STREAM_DRAW);
    m_api.EnableVertexAttribArray(0);
    m_api.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 5 * sizeof(float), nullptr);
    m_api.EnableVertexAttribArray(1);
    m_api.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 5 * sizeof(float),
                              reinterpret_cast<const void*>(3 * sizeof(float)));
    m_api.BindVertexArray(0);
    return {};
}

// The order of the steps matters. Branches are brought up to date first, because building them
// places label textures that are then uploaded and makes the draws that are merged next. Sorting
// reads the merged draws with this frame's places, and drawing reads what the sorting left.
// Returns kGeneric if GL has an error recorded at the end.
Result Renderer::Render(const Frame& scene, const Frame& camera, const ViewSettings& view,
                        int width, int height) {
    // Written as !(a > b) so that a NaN distance is refused too. ProjectionMatrix divides by the
    // front distance and by back minus front.
    if (!m_meshProgram || width <= 0 || height <= 0 || !(view.back > view.front) ||
        !(view.front > 0)) {
        return kBadValue;
    }
    m_drawCalls = 0;
    ClearTarget(scene, view, width, height);
    const Matrix cameraWorld = camera.WorldTransform();
    // Row vectors apply the left matrix first: world to camera, then camera to clip space.
    // RigidInverse supposes that the camera's transform only turns and moves.
    const Matrix viewProjection =
        cameraWorld.RigidInverse() * ProjectionMatrix(view, width, height);
    const std::vector<const Branch*> branches = UpdateBranches(scene);
    UploadPending();
    // A frame in which only the camera or large branches moved keeps the instances that are
    // already uploaded.
    if (m_instancesChanged) {
        UploadInstances(branches);
    }
    // Must move on before SortBalls: AddPoint takes a pixel marked with the current number as
    // used, so last frame's marks lapse without clearing the whole array.
    ++m_frameNumber;
    SortRods(viewProjection, width, height);
    SortBalls(viewProjection, width, height);
    DrawMeshes(branches, viewProjection);
    DrawDecals(branches, viewProjection, cameraWorld);
    // Unbound so that GL calls made between frames cannot alter a vertex array of the renderer by
    // accident.
    m_api.BindVertexArray(0);
    m_api.UseProgram(0);
    return m_api.GetError() == GL_NO_ERROR ? kOk : kGeneric;
}

// Sets depth and culling state each frame rather than once, since DrawDecals ends with culling
// off.
void Renderer::ClearTarget(const Frame& scene, const ViewSettings& view, int width, int height) {
    const Color background = scene.SceneBackground();
    m_api.Viewport(view.left, view.bottom, width, height);
    m_api.ClearColor(background.red, background.green, background.blue, background.alpha);
    m_api.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    m_api.Enable(GL_DEPTH_TEST);
    // Equal depth passes, so of two faces at the same depth the one drawn later shows.
    m_api.DepthFunc(GL_LEQUAL);
    m_api.Enable(GL_CULL_FACE);
    m_api.CullFace(GL_BACK);
}

// Returns the scene's own branch first, then one for each child in the children's order. The
// pointers stay good because each Branch is held by a unique_ptr, even when the map that owns it
// changes.
std::vector<const Renderer::Branch*> Renderer::UpdateBranches(const Frame& scene) {
    // The scene frame's own visuals are few and rebuilt each time; each child's branch is
    // kept while it is current, and only placed anew.
    const Matrix sceneWorld = scene.WorldTransform();
    if (!m_sceneBranch) {
        m_sceneBranch = std::make_unique<Branch>();
    }
    Branch& own = *m_sceneBranch;
    // Built without children, so it is always baked, at the scene's own place.
    BuildBranch(scene, false, sceneWorld, own);
    std::vector<const Branch*> branches{&own};
    for (auto& [frame, branch] : m_branches) {
        branch->seen = false;
    }
    for (const Frame* child : scene.GetChildren()) {
        std::unique_ptr<Branch>& branch = m_branches[child];
        if (!branch) {
            branch = std::make_unique<Branch>();
        }
        // The child's transform applies first, then the scene's.
        const Matrix place = child->Transform() * sceneWorld;
        if (!branch->IsCurrent(*child, place)) {
            // Read before BuildBranch clears the draws. Going from some draws to none must also
            // cause an upload, or m_draws would go on drawing what is gone.
            const bool hadInstances = !branch->draws.empty();
            BuildBranch(*child, true, place, *branch);
            ++m_branchesBuilt;
            m_instancesChanged = m_instancesChanged || hadInstances || !branch->draws.empty();
        }
        if (!branch->baked) {
            // All that a large branch needs when its frame turns: the merged draws point to the
            // branch and read this place each frame.
            branch->place = place;
        }
        branch->seen = true;
        branches.push_back(branch.get());
    }
    for (auto it = m_branches.begin(); it != m_branches.end();) {
        if (!it->second->seen) {
            // m_draws still points to the branch that is erased next; this flag makes
            // UploadInstances replace those draws before the frame uses them.
            m_instancesChanged = m_instancesChanged || !it->second->draws.empty();
            it = m_branches.erase(it);
        } else {
            ++it;
        }
    }
    // The scene's own branch was rebuilt above, so while it draws anything the instances are
    // uploaded anew each frame.
    m_instancesChanged = m_instancesChanged || !own.draws.empty();
    return branches;
}

// Works in two passes over the draws grouped by kind. The first adds up sizes and makes one merged
// draw a kind, the second copies the instances; both walk the same map, so the n-th merged draw
// belongs to the n-th kind. Solids go to the GPU, while rods and balls stay in memory with an
// entry each, ordered in space and cut into blocks for SortRods and SortBalls.
void Renderer::UploadInstances(const std::vector<const Branch*>& branches) {
    // Every kept branch is current now, so all it draws is alive: what is not may go.
    ReleaseUnused();
    // Draws of the same group and page from the baked branches (all in world space) become one
    // draw; a large branch's draws stay its own, for it moves by itself. The branches' order
    // keeps the draws' order the same from run to run.
    std::map<std::tuple<int, const GpuGroup*, int, bool>, std::vector<const Draw*>> byKind;
    std::map<const Draw*, const Branch*> owners;
    for (std::size_t b = 0; b < branches.size(); ++b) {
        const Branch* branch = branches[b];
        // All baked branches share owner -1. If branches 0 and 1 are baked and 2 is large, a group
        // found in all three gives two draws: one for 0 and 1 together, one for 2.
        const int owner = branch->baked ? -1 : static_cast<int>(b);
        for (const Draw& draw : branch->draws) {
            // Mirroring is part of the kind because the front-face setting holds for a whole draw.
            byKind[{owner, draw.group, draw.page, draw.mirrored}].push_back(&draw);
            owners[&draw] = branch;
        }
    }
    m_draws.clear();
    std::size_t solidFloats = 0;
    std::size_t rodFloats = 0;
    for (const auto& [kind, parts] : byKind) {
        Draw merged = *parts.front();
        // For a baked kind any of its branches will do, since the place of each is the identity.
        merged.branch = owners[parts.front()];
        merged.instances = 0;
        for (const Draw* part : parts) {
            merged.instances += part->instances;
            // One part that may be lines or points brings the whole merged draw into the sorting.
            // The instances that may not are marked in their entries and come out as meshes.
            merged.mayBeLines = merged.mayBeLines || part->mayBeLines;
            merged.mayBePoints = merged.mayBePoints || part->mayBePoints;
        }
        // A draw is sorted one way only, and rods win over balls.
        merged.mayBePoints = merged.mayBePoints && !merged.mayBeLines;
        (merged.mayBeLines || merged.mayBePoints ? rodFloats : solidFloats) +=
            static_cast<std::size_t>(merged.instances) * kInstanceFloats;
        m_draws.push_back(merged);
    }
    // The solids go up in one buffer, straight from the branches (a copy on the way would
    // cost 100 bytes an instance at the peak: 200 MB for a graph of a million cards). The
    // rods are sorted each frame: theirs stay here, with what the sorting needs of each.
    m_rods.clear();
    m_rodData.clear();
    m_balls.clear();
    m_ballData.clear();
    m_blocks.clear();
    for (std::vector<float>* sorted : {&m_rodData, &m_ballData}) {
        // Clearing a vector keeps its memory. When a much smaller scene follows a large one, the
        // swap with an empty vector gives it back; up to twice the need is kept. The limit counts
        // rods and balls together.
        if (sorted->capacity() > 2 * rodFloats) {
            std::vector<float>().swap(*sorted);
        }
    }
    m_rodData.reserve(rodFloats);
    m_rods.reserve(rodFloats / kInstanceFloats);
    m_balls.reserve(rodFloats / kInstanceFloats);
    // Also leaves the instance buffer bound, which the BufferSubData calls in the loop below rely
    // on.
    EnsureCapacity(m_instanceBuffer, m_instanceCapacity,
                   static_cast<GLsizeiptr>(solidFloats * sizeof(float)));
    std::size_t solidOffset = 0;
    auto mergedDraw = m_draws.begin();
    for (const auto& [kind, parts] : byKind) {
        Draw& draw = *mergedDraw++;
        // In bytes for all three kinds, but into different places: m_rodData or m_ballData for the
        // sorted ones, the GPU buffer for solids.
        draw.offset = draw.mayBeLines    ? m_rodData.size() * sizeof(float)
                      : draw.mayBePoints ? m_ballData.size() * sizeof(float)
                                         : solidOffset;
        // Entries of all draws share one vector. An entry's `instance` counts from here, so it
        // finds its floats again after the entries are put in another order.
        draw.firstRod = m_rods.size();
        draw.firstBall = m_balls.size();
        for (const Draw* part : parts) {
            // Offsets are bytes and data() counts floats, hence the division.
            const float* first = owners[part]->data.data() + part->offset / sizeof(float);
            const std::size_t floats = static_cast<std::size_t>(part->instances) * kInstanceFloats;
            if (draw.mayBePoints) {
                m_ballData.insert(m_ballData.end(), first, first + floats);
                // The ball round the whole mesh and not just this group, so that all groups of a
                // mesh reach the same verdict.
                const Ball& own = draw.group->meshBall;
                for (GLsizei i = 0; i < part->instances; ++i) {
                    const Matrix world =
                        InstanceMatrix(first + static_cast<std::size_t>(i) * kInstanceFloats);
                    Color colour{0, 0, 0, -1};  // never a point
                    if (part->mayBePoints) {
                        const float* far = owners[part]->farColours.data() + part->farOffset +
                                           static_cast<std::size_t>(i) * 4;
                        colour = Color{far[0], far[1], far[2], far[3]};
                    }
                    // The radius grows by the longest axis, so that the ball still holds a mesh
                    // stretched unevenly.
                    m_balls.push_back(BallEntry{
                        Ball{world.TransformPoint(own.centre), own.radius * LargestScale(world)},
                        colour, static_cast<std::uint32_t>(m_balls.size() - draw.firstBall)});
                }
                continue;
            }
            if (!draw.mayBeLines) {
                m_api.BufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(solidOffset),
                                    static_cast<GLsizeiptr>(floats * sizeof(float)), first);
                // Parts of one merged draw follow each other without a gap, because a single
                // offset and count describe them all.
                solidOffset += floats * sizeof(float);
                continue;
            }
            m_rodData.insert(m_rodData.end(), first, first + floats);
            for (const float* instance = first; instance < first + floats;
                 instance += kInstanceFloats) {
                const Matrix world = InstanceMatrix(instance);
                const float* colour = instance + kColourAt;
                // The rod is read off the group's bounding box once here, so that the sorting
                // needs no matrix for each rod in each frame.
                const Rod rod = RodFromBox(world, draw.group->boxCentre, draw.group->boxHalf);
                // The ball sits at the rod's middle, and its radius is half the length plus both
                // sides: a rod 10 long with sides of 0.1 gets 5.2.
                m_rods.push_back(RodEntry{
                    rod, instance[kLabelAt + 1] > 0.5f,
                    Color{colour[0], colour[1], colour[2], colour[3]},
                    Ball{(rod.a + rod.b) * 0.5f,
                         Length(rod.b - rod.a) / 2 + Length(rod.side1) + Length(rod.side2)},
                    Length(rod.side1) + Length(rod.side2),
                    static_cast<std::uint32_t>(m_rods.size() - draw.firstRod)});
            }
        }
        const auto count = static_cast<std::size_t>(draw.instances);
        // Neighbours in space become neighbours in the draw, so that a block is small.
        if (draw.mayBePoints) {
            // Only the entries move; the instance floats stay where they are and are found through
            // `instance`.
            SortSpatially(m_balls, draw.firstBall, count);
        } else if (draw.mayBeLines) {
            SortSpatially(m_rods, draw.firstRod, count);
        }
        if (draw.mayBePoints) {
            MakeBlocks(
                count, [&](std::size_t i) { return m_balls[draw.firstBall + i].ball; }, draw);
        } else if (draw.mayBeLines) {
            MakeBlocks(
                count, [&](std::size_t i) { return m_rods[draw.firstRod + i].ball; }, draw);
        }
    }
    m_instancesChanged = false;
}

// Orders a draw's entries so that those near in space are near in the list. It must run before
// MakeBlocks, which takes them as they lie.
template <typename Entry>
void Renderer::SortSpatially(std::vector<Entry>& entries, std::size_t first, std::size_t count) {
    // Under 128 entries there are not two full blocks to tell apart, so the order is left as it
    // is.
    if (count < 2 * kBlockSize) {
        return;
    }
    Vector low = entries[first].ball.centre;
    Vector high = low;
    for (std::size_t i = first; i < first + count; ++i) {
        const Vector& c = entries[i].ball.centre;
        low = {std::min(low.x, c.x), std::min(low.y, c.y), std::min(low.z, c.z)};
        high = {std::max(high.x, c.x), std::max(high.y, c.y), std::max(high.z, c.z)};
    }
    // Each instance's place on a Z-order curve through the box (21 bits an axis).
    const auto cell = [](float v, float lo, float hi) {
        // On an axis without extent every centre gets cell 0, which avoids dividing by zero.
        const float t = hi > lo ? (v - lo) / (hi - lo) : 0.0f;
        // 2097151 is 2^21 - 1, the last cell of an axis; the clamp keeps rounding from going past
        // it.
        return static_cast<std::uint64_t>(std::clamp(t, 0.0f, 1.0f) * 2097151.0f);
    };
    // Puts two empty bits between neighbouring bits, leaving room for the other two axes: 7
    // (binary 111) becomes 73 (binary 1001001).
    const auto spread = [](std::uint64_t v) {
        v &= 0x1FFFFF;
        v = (v | v << 32) & 0x1F00000000FFFFull;
        v = (v | v << 16) & 0x1F0000FF0000FFull;
        v = (v | v << 8) & 0x100F00F00F00F00Full;
        v = (v | v << 4) & 0x10C30C30C30C30C3ull;
        v = (v | v << 2) & 0x1249249249249249ull;
        return v;
    };
    std::vector<std::pair<std::uint64_t, std::uint32_t>> order(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Vector& c = entries[first + i].ball.centre;
        // x takes bits 0, 3, 6 and so on, y the ones after them, z the next: cell (1, 1, 0) gives
        // 1 | 2 = 3.
        order[i] = {spread(cell(c.x, low.x, high.x)) | spread(cell(c.y, low.y, high.y)) << 1 |
                        spread(cell(c.z, low.z, high.z)) << 2,
                    static_cast<std::uint32_t>(i)};
    }
    // Entries with equal codes are ordered by their index, so the result is the same for the same
    // input.
    std::sort(order.begin(), order.end());
    // Gathered aside first, for writing in place would overwrite entries that are still to be
    // read.
    std::vector<Entry> sorted;
    sorted.reserve(count);
    for (const auto& [code, from] : order) {
        sorted.push_back(entries[first + from]);
    }
    std::copy(sorted.begin(), sorted.end(), entries.begin() + static_cast<std::ptrdiff_t>(first));
}

// Cuts a draw's entries into runs of kBlockSize and gives each a ball that holds the balls of all
// its members, so that the sorting can dismiss up to 64 entries with one test. 130 entries make
// blocks of 64, 64 and 2; none make no block.
template <typename BallOf>
void Renderer::MakeBlocks(std::size_t count, BallOf ballOf, Draw& draw) {
    // Blocks of all draws share one vector, while a block's `first` counts from the draw's own
    // first entry.
    draw.firstBlock = m_blocks.size();
    for (std::size_t first = 0; first < count; first += kBlockSize) {
        Block block{ballOf(first), first, std::min(kBlockSize, count - first)};
        for (std::size_t i = first + 1; i < first + block.count; ++i) {
            // The ball grows one member at a time, so it holds them all but need not be the
            // smallest that does.
            block.ball = Enclose(block.ball, ballOf(i));
        }
        m_blocks.push_back(block);
    }
    draw.blocks = m_blocks.size() - draw.firstBlock;
}

// Leaves the buffer bound, grown or not. Growing discards the old contents, so callers write
// everything they will draw again afterwards.
void Renderer::EnsureCapacity(GLuint buffer, GLsizeiptr& capacity, GLsizeiptr bytes) {
    m_api.BindBuffer(GL_ARRAY_BUFFER, buffer);
    if (bytes > capacity) {
        // A quarter more than asked, 1000 bytes becoming 1250, so that a slowly growing scene does
        // not reallocate each frame. The capacity never shrinks here.
        capacity = bytes + bytes / 4;
        m_api.BufferData(GL_ARRAY_BUFFER, capacity, nullptr, GL_DYNAMIC_DRAW);
    }
}

// What lies beyond the new data stays from before; the counts in the draws keep it from being
// read.
void Renderer::FillBuffer(GLuint buffer, GLsizeiptr& capacity, const std::vector<float>& data) {
    const auto bytes = static_cast<GLsizeiptr>(data.size() * sizeof(float));
    EnsureCapacity(buffer, capacity, bytes);
    if (bytes > 0) {
        m_api.BufferSubData(GL_ARRAY_BUFFER, 0, bytes, data.data());
    }
}

// Decides for each rod how it is drawn this frame. Those out of sight or shorter than a pixel are
// dropped, those wide enough or not allowed as lines are copied to m_thickInstances as boxes, and
// thin ones become lines unless a like line was already taken. Only when all thin rods are known
// can their total length be held to the pixel budget, so the line vertices are written in a second
// loop.
void Renderer::SortRods(const Matrix& viewProjection, int width, int height) {
    m_lineVertices.clear();
    m_thickInstances.clear();
    m_thickDraws.clear();
    m_thinRods.clear();
    const float halfWidth = static_cast<float>(width) / 2;
    const float halfHeight = static_cast<float>(height) / 2;
    // A power of two, so that a mask finds the slot, and at least twice the rods, so that a search
    // always meets a free slot: 1500 rods need 3000, which gives 4096.
    std::size_t table = 1024;
    while (table < 2 * m_rods.size()) {
        table *= 2;
    }
    // Emptied each frame, since the keys are made from places on the screen.
    m_lineEnds.assign(table, 0);
    float thinPixels = 0;
    for (const Draw& draw : m_draws) {
        if (!draw.mayBeLines) {
            continue;
        }
        Draw thick = draw;
        // Execute passes over draws that may be lines, so the copy that holds the boxes must not
        // be marked so.
        thick.mayBeLines = false;
        thick.offset = m_thickInstances.size() * sizeof(float);
        thick.instances = 0;
        const float* data = m_rodData.data() + draw.offset / sizeof(float);
        // The rods stand in their branch's coordinates.
        const Matrix& place = draw.branch->place;
        // One matrix from the branch's coordinates to clip space, so the rods themselves need not
        // be moved to the world for the tests.
        const Matrix placedView = place * viewProjection;
        const BallViewer viewer(placedView, halfWidth, halfHeight);
        for (std::size_t b = draw.firstBlock; b < draw.firstBlock + draw.blocks; ++b) {
            const Block& block = m_blocks[b];
            // A block out of view goes whole, and so does one under a pixel (the points of
            // what its lines join cover it).
            if (viewer.See(block.ball, 1).sight != BallSight::Solid) {
                continue;
            }
            for (std::size_t i = block.first; i < block.first + block.count; ++i) {
                const RodEntry& entry = m_rods[draw.firstRod + i];
                // Stays so for an entry that may never be a line: it came into a sorted draw
                // beside others that may.
                RodSight sight = RodSight::Thick;
                float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
                bool ends = false;
                if (entry.lineWhenThin) {
                    bool thin = false;
                    // The quick way: when it succeeds it gives both ends in pixels and whether the
                    // rod is thin. Otherwise the ball is tested first and SeeRod, with the full
                    // matrix, only for what remains.
                    if (viewer.InsideRod(entry.rod.a, entry.rod.b, entry.side, x1, y1, x2, y2,
                                         thin)) {
                        ends = true;
                        // Lengths are compared squared, which spares a root. A thin rod under one
                        // pixel long becomes a Dot, which neither branch below draws.
                        sight = !thin ? RodSight::Thick
                                : (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1) < 1
                                    ? RodSight::Dot
                                    : RodSight::Thin;
                    } else {
                        sight = viewer.See(entry.ball, 1).sight != BallSight::Solid
                                    ? RodSight::Hidden
                                    : SeeRod(entry.rod, placedView, halfWidth, halfHeight);
                        // Both ends need a place on the screen before the line can be compared or
                        // measured. Without them the rod is still drawn, with a length of 0.
                        ends = sight == RodSight::Thin && viewer.Pixel(entry.rod.a, x1, y1) &&
                               viewer.Pixel(entry.rod.b, x2, y2);
                    }
                }
                if (sight == RodSight::Thin) {
                    float pixels = 0;
                    if (ends) {
                        if (!FirstLineBetween(x1, y1, x2, y2, entry.color)) {
                            continue;  // another line lies on it
                        }
                        pixels = std::hypot(x2 - x1, y2 - y1);
                    }
                    // The index counts over all rods, not just this draw's, and so does the share
                    // picked from it below. The pointer to the place stays good, since no branch
                    // changes until the lines are written.
                    m_thinRods.push_back(ThinRod{draw.firstRod + i, pixels, &place});
                    thinPixels += pixels;
                } else if (sight == RodSight::Thick) {
                    const float* instance = data + entry.instance * kInstanceFloats;
                    // Copied in the order of the entries, not that of m_rodData; the box draw
                    // reads its own buffer, so the two need not agree.
                    m_thickInstances.insert(m_thickInstances.end(), instance,
                                            instance + kInstanceFloats);
                    ++thick.instances;
                }
            }
        }
        if (thick.instances > 0) {
            m_thickDraws.push_back(thick);
        }
    }
    // The budget over the total: 20 million pixels of lines give a share of 0.25.
    const double share = thinPixels > kLinePixelBudget ? kLinePixelBudget / thinPixels : 1.0;
    // The share as a threshold over 32-bit values. A share of 1 gives 2^32, above what Spread can
    // return, so nothing is left out; that value needs 64 bits.
    const auto most = static_cast<std::uint64_t>(share * 4294967296.0);
    for (const ThinRod& thin : m_thinRods) {
        // Keeps a rod when its spread number lies below the threshold, which depends on its index
        // alone. Lines of unknown length did not count towards the total and are kept.
        if (thin.pixels > 0 && Spread(thin.rod) >= most) {
            continue;
        }
        const RodEntry& entry = m_rods[thin.rod];
        const Color& c = entry.color;
        // Ends are taken to the world here, because the lines of all branches go out in one draw
        // with a single matrix.
        for (const Vector& end :
             {thin.place->TransformPoint(entry.rod.a), thin.place->TransformPoint(entry.rod.b)}) {
            m_lineVertices.insert(m_lineVertices.end(),
                                  {end.x, end.y, end.z, c.red, c.green, c.blue, c.alpha});
        }
    }
}

// Returns true for the first line of its kind in a frame and remembers it. Lines with both ends in
// the same two-pixel cells and nearly the same colour count as one, so a bundle of lines lying on
// each other is drawn once. SortRods must have emptied and sized the table before.
bool Renderer::FirstLineBetween(float x1, float y1, float x2, float y2, const Color& color) {
    const auto cell = [](float v) {
        // Pixels 10 and 11 both give cell 5. Ends beyond the window on the low side fall into cell
        // 0.
        return static_cast<std::uint64_t>(std::clamp(v, 0.0f, 32767.0f)) / 2;
    };
    std::uint64_t a = cell(x1) << 16 | cell(y1);
    std::uint64_t b = cell(x2) << 16 | cell(y2);
    // The ends are put in a fixed order, so that a line from A to B matches one from B to A.
    if (b < a) {
        std::swap(a, b);
    }
    // Four bits a channel: 1.0 gives 15 and 0.5 gives 7, so small differences of shade do not
    // count.
    const auto shade = static_cast<std::uint64_t>(color.red * 15) << 8 |
                       static_cast<std::uint64_t>(color.green * 15) << 4 |
                       static_cast<std::uint64_t>(color.blue * 15);
    // Never 0, which marks a free slot.
    const std::uint64_t key = (a << 32 | b) * 4096 + shade + 1;
    const std::size_t mask = m_lineEnds.size() - 1;
    // Steps to the next slot when one is taken, round the end if need be. It ends because each rod
    // adds at most one key to a table twice as large.
    for (std::size_t slot = Spread(key) & mask;; slot = (slot + 1) & mask) {
        if (m_lineEnds[slot] == key) {
            return false;
        }
        if (m_lineEnds[slot] == 0) {
            m_lineEnds[slot] = key;
            return true;
        }
    }
}

// Decides for each ball whether it goes as its mesh, as a point or not at all. Whole blocks are
// tested first and single entries only where the block settles nothing. Meshes are copied to
// m_nearInstances for DrawMeshes, points to m_pointVertices for DrawLines.
void Renderer::SortBalls(const Matrix& viewProjection, int width, int height) {
    m_nearInstances.clear();
    m_nearDraws.clear();
    m_pointVertices.clear();
    const float halfWidth = static_cast<float>(width) / 2;
    const float halfHeight = static_cast<float>(height) / 2;
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // One mark a pixel. A view of the same area but another shape keeps the array: its marks carry
    // older frame numbers and count as free.
    if (m_pointFrames.size() != pixels) {
        m_pointFrames.assign(pixels, 0);
    }
    for (const Draw& draw : m_draws) {
        if (!draw.mayBePoints) {
            continue;
        }
        Draw near = draw;
        // Lets Execute draw the copy, which it would otherwise pass over.
        near.mayBePoints = false;
        near.offset = m_nearInstances.size() * sizeof(float);
        near.instances = 0;
        const float* data = m_ballData.data() + draw.offset / sizeof(float);
        const Matrix& place = draw.branch->place;
        const BallViewer viewer(place * viewProjection, halfWidth, halfHeight);
        for (std::size_t b = draw.firstBlock; b < draw.firstBlock + draw.blocks; ++b) {
            const Block& block = m_blocks[b];
            const BallView seen = viewer.See(block.ball, kPointPixels);
            if (seen.sight == BallSight::Hidden) {
                continue;
            }
            const BallEntry* entries = m_balls.data() + draw.firstBall + block.first;
            // The block's first entry speaks for all of it, in colour and in its mark. With a mark
            // of -1 the entries are looked at one by one.
            if (seen.sight == BallSight::Point && entries->color.alpha >= 0) {
                // The whole block on a pixel or two: one point shows it.
                if (entries->color.alpha > 0) {
                    AddPoint(seen, place.TransformPoint(block.ball.centre), entries->color, width);
                }
                continue;
            }
            for (std::size_t i = 0; i < block.count; ++i) {
                const BallEntry& entry = entries[i];
                const BallView view = viewer.See(entry.ball, kPointPixels);
                if (view.sight == BallSight::Hidden) {
                    continue;
                }
                // The mark decides: 1 adds the point, 0 adds nothing since the mesh's first group
                // does, and -1 falls through to the mesh however small it is.
                if (view.sight == BallSight::Point && entry.color.alpha >= 0) {
                    if (entry.color.alpha > 0) {
                        AddPoint(view, place.TransformPoint(entry.ball.centre), entry.color, width);
                    }
                    continue;
                }
                // The entry's index finds the floats in the unsorted data; the copies lie one
                // after another for a single draw.
                const float* instance = data + entry.instance * kInstanceFloats;
                m_nearInstances.insert(m_nearInstances.end(), instance, instance + kInstanceFloats);
                ++near.instances;
            }
        }
        if (near.instances > 0) {
            m_nearDraws.push_back(near);
        }
    }
}

// Adds at most one point a pixel in a frame: the first to come keeps it, whatever lies nearer. The
// view's x and y must lie inside the window, for they index m_pointFrames by rows: x 3 and y 2 in
// a view 8 wide is entry 19.
void Renderer::AddPoint(const BallView& view, const Vector& at, const Color& color, int width) {
    std::uint32_t& frame =
        m_pointFrames[static_cast<std::size_t>(view.y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(view.x)];
    if (frame == m_frameNumber) {
        return;
    }
    // The opacity is written as 1, because the fourth float of a ball's colour is a mark and not
    // an opacity.
    frame = m_frameNumber;
    m_pointVertices.insert(m_pointVertices.end(),
                           {at.x, at.y, at.z, color.red, color.green, color.blue, 1.0f});
}

// Draws what the sorting left, in three calls of Execute that differ in their draws and instance
// buffer, then the lines and points.
void Renderer::DrawMeshes(const std::vector<const Branch*>& branches,
                          const Matrix& viewProjection) {
    Color ambient{0, 0, 0, 1};
    // The light of all branches is added up, so an ambient light in one lights the meshes of the
    // others too.
    for (const Branch* branch : branches) {
        ambient.red += branch->ambient.red;
        ambient.green += branch->ambient.green;
        ambient.blue += branch->ambient.blue;
    }
    m_api.UseProgram(m_meshProgram);
    // The page textures are bound to unit 0 in Execute.
    m_api.Uniform1i(m_mesh.images, 0);
    SetFrameUniforms(m_mesh, viewProjection, ambient);
    Execute(m_draws, m_instanceBuffer, viewProjection);
    // Rods after the solid meshes: where a card stands in front, the depth test turns the
    // rod's pixels away before they are shaded.
    if (!m_nearDraws.empty()) {
        // Filled anew each frame, as the choice of meshes changes with the camera.
        FillBuffer(m_nearBuffer, m_nearCapacity, m_nearInstances);
        Execute(m_nearDraws, m_nearBuffer, viewProjection);
    }
    if (!m_thickDraws.empty()) {
        FillBuffer(m_thickBuffer, m_thickCapacity, m_thickInstances);
        Execute(m_thickDraws, m_thickBuffer, viewProjection);
    }
    DrawLines(viewProjection, ambient);
}

// Lines and points have the same vertex layout and program, so they differ only in buffer and
// primitive. Their vertices are in the world already, so one matrix serves all branches.
void Renderer::DrawLines(const Matrix& viewProjection, const Color& ambient) {
    if (m_lineVertices.empty() && m_pointVertices.empty()) {
        return;
    }
    m_api.UseProgram(m_lineProgram);
    SetFrameUniforms(m_line, viewProjection, ambient);
    if (!m_lineVertices.empty()) {
        FillBuffer(m_lineBuffer, m_lineCapacity, m_lineVertices);
        m_api.BindVertexArray(m_lineVertexArray);
        // Two vertices a line of seven floats each: 28 floats are 4 vertices, or 2 lines.
        m_api.DrawArrays(GL_LINES, 0,
                         static_cast<GLsizei>(m_lineVertices.size() / kLineVertexFloats));
        ++m_drawCalls;
    }
    if (!m_pointVertices.empty()) {
        FillBuffer(m_pointBuffer, m_pointCapacity, m_pointVertices);
        m_api.BindVertexArray(m_pointVertexArray);
        m_api.DrawArrays(GL_POINTS, 0,
                         static_cast<GLsizei>(m_pointVertices.size() / kLineVertexFloats));
        ++m_drawCalls;
    }
}

// A name that the program does not use gives -1, which GL ignores when it is set.
Renderer::MeshUniforms Renderer::FindMeshUniforms(GLuint program) const {
    MeshUniforms u;
    u.viewProjection = m_api.GetUniformLocation(program, "viewProjection");
    u.ambient = m_api.GetUniformLocation(program, "ambient");
    u.useTexture = m_api.GetUniformLocation(program, "useTexture");
    u.images = m_api.GetUniformLocation(program, "images");
    return u;
}

// Acts on the program in use, which must be the one the locations came from. Several lights can
// add up past full brightness, so 0.7 and 0.6 are cut from 1.3 to 1.
void Renderer::SetFrameUniforms(const MeshUniforms& uniforms, const Matrix& viewProjection,
                                const Color& ambient) {
    m_api.Uniform3f(uniforms.ambient, std::min(ambient.red, 1.0f), std::min(ambient.green, 1.0f),
                    std::min(ambient.blue, 1.0f));
    SetMatrix(m_api, uniforms.viewProjection, viewProjection);
}

// Decals go last and one by one, each with its own texture and corners. They are placed by their
// frame but turned to the camera.
void Renderer::DrawDecals(const std::vector<const Branch*>& branches, const Matrix& viewProjection,
                          const Matrix& cameraWorld) {
    m_api.UseProgram(m_decalProgram);
    m_api.Uniform1i(m_decalImage, 0);
    SetMatrix(m_api, m_decalMatrix, viewProjection);
    // The quad is seen whichever way its corners wind. ClearTarget turns culling on again in the
    // next frame.
    m_api.Disable(GL_CULL_FACE);
    // Rows of the camera's rotation are its own axes in the world.
    const Vector cameraRight = cameraWorld.RotationPart().Row(0);
    const Vector cameraUp = cameraWorld.RotationPart().Row(1);
    for (const Branch* branch : branches) {
        for (const auto& [texture, inBranch] : branch->decals) {
            // A decal's matrix is relative to its branch; for a baked one the place is the
            // identity and changes nothing.
            DrawDecal(texture, inBranch * branch->place, cameraRight, cameraUp);
        }
    }
}

namespace {

// Frames of a branch from which it stands in its own coordinates.
constexpr std::size_t kLargeBranchFrames = 256;

// Whether `frame` with everything below it has `most` frames or more.
bool HasFrames(const Frame& frame, std::size_t& most) {
    // `most` is shared by the whole recursion and counts down, so the walk stops as soon as the
    // limit is met, however large the tree. With 3, a frame with two children takes it to 2, then
    // 1, and the second child returns true. The caller's variable is used up on the way.
    if (most <= 1) {
        return true;
    }
    --most;
    for (const Frame* child : frame.GetChildren()) {
        if (HasFrames(*child, most)) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Fills the branch in two steps: Collect walks the frames and gathers meshes by geometry and
// winding, then PlanBatch turns each batch into draws and floats. All that an earlier building
// left is cleared first, while the vectors keep their memory.
void Renderer::BuildBranch(const Frame& frame, bool withChildren, const Matrix& place,
                           Branch& branch) {
    branch.stamp = frame.ContentStamp();
    std::size_t most = kLargeBranchFrames;
    // A frame that moves often is never baked with its children, however small, since each move
    // would rebuild it.
    branch.baked = !withChildren || (!frame.MovesOften() && !HasFrames(frame, most));
    branch.bakedPlace = place;
    // Drawing multiplies by `place` either way, so a baked branch needs the identity or its place
    // would count twice.
    branch.place = branch.baked ? Matrix() : place;
    branch.meshes.clear();
    branch.textures.clear();
    branch.ambient = Color{0, 0, 0, 1};
    branch.decals.clear();
    branch.data.clear();
    branch.farColours.clear();
    branch.draws.clear();
    std::map<std::pair<const MeshGeometry*, bool>, Batch> batches;
    // Room for one mesh on the frame and on each direct child; the spare is given back below.
    branch.meshes.reserve(withChildren ? frame.ChildCount() + 1 : 1);
    // A branch in its own coordinates starts from the identity: the frame's own transform is in
    // `place` and must not go into the data as well.
    Collect(frame, branch.baked ? place : Matrix(), withChildren, branch, batches);
    for (const auto& [key, batch] : batches) {
        PlanBatch(batch, branch);
    }
    // Meshes and textures hang on many frames (cards showing one label, lines alike): each
    // is checked once a frame, not once a frame it hangs on.
    auto once = [](auto& list) {
        // Equal pairs must lie side by side for unique to drop them.
        std::sort(list.begin(), list.end());
        list.erase(std::unique(list.begin(), list.end()), list.end());
        list.shrink_to_fit();
    };
    once(branch.meshes);
    once(branch.textures);
}

// Walks the frames from the top down, carrying each one's transform to the branch's coordinates.
// Lights of other kinds and visuals that are neither mesh nor texture are passed over.
void Renderer::Collect(const Frame& frame, const Matrix& inBranch, bool withChildren,
                       Branch& branch,
                       std::map<std::pair<const MeshGeometry*, bool>, Batch>& batches) {
    const Matrix& world = inBranch;
    for (const auto& light : frame.GetLights()) {
        if (const auto* ambient = dynamic_cast<const AmbientLight*>(light.get())) {
            branch.ambient.red += ambient->GetColor().red;
            branch.ambient.green += ambient->GetColor().green;
            branch.ambient.blue += ambient->GetColor().blue;
        }
    }
    for (const auto& visual : frame.GetVisuals()) {
        if (const auto* mesh = dynamic_cast<const Mesh*>(visual.get())) {
            const Vector scale = mesh->GetScale();
            // An odd number of mirrored axes turns the faces' winding round.
            const bool mirrored = ((scale.x < 0) != (scale.y < 0)) != (scale.z < 0);
            Batch& batch = batches[{mesh->SharedGeometry().get(), mirrored}];
            if (batch.instances.empty()) {
                // A graph's million cards and lines hang on one frame: room for all of them
                // at once (only what is used is touched), not grown step by step.
                batch.instances.reserve(frame.Parent() ? frame.Parent()->ChildCount() : 1);
            }
            batch.geometry = mesh->SharedGeometry();
            batch.mirrored = mirrored;
            // The mesh's scale applies first, then the frame's place.
            batch.instances.push_back(Instance{ScaleMatrix(scale) * world, mesh});
            branch.meshes.emplace_back(mesh, mesh->Stamp());
        } else if (auto texture = std::dynamic_pointer_cast<const Texture>(visual)) {
            // Held by shared_ptr, unlike the meshes, so a decal in the branch stays alive until
            // the branch is rebuilt or erased.
            branch.decals.emplace_back(texture, world);
        }
    }
    if (withChildren) {
        for (const Frame* child : frame.GetChildren()) {
            Collect(*child, child->Transform() * world, true, branch, batches);
        }
    }
}

// Writes a batch as one draw for each group and page, since a draw can bind only one page. Draw,
// far colours and instance floats are appended in the same order of instances, which is how
// UploadInstances pairs them up.
void Renderer::PlanBatch(const Batch& batch, Branch& branch) {
    std::vector<float>& data = branch.data;
    std::vector<Draw>& draws = branch.draws;
    // The uploaded groups lie in the same order as the mesh's own, so `g` indexes both.
    GpuGeometry& gpu = Upload(batch.geometry);
    data.reserve(data.size() + gpu.groups.size() * batch.instances.size() * kInstanceFloats);
    for (std::size_t g = 0; g < gpu.groups.size(); ++g) {
        // Instances by the page their label is on (-1: no label), with their layers.
        std::map<int, std::vector<std::pair<const Instance*, int>>> byPage;
        for (const Instance& instance : batch.instances) {
            const MeshGroup& group = instance.mesh->Groups()[g];
            if (group.texture) {
                const TextureSlot& slot = UploadToPage(group.texture);
                // Noted for each instance, repeats included; BuildBranch removes those afterwards.
                branch.textures.emplace_back(group.texture.get(), group.texture->Revision());
                byPage[slot.page].emplace_back(&instance, slot.layer);
            } else {
                byPage[-1].emplace_back(&instance, -1);
            }
        }
        for (const auto& [page, instances] : byPage) {
            // Only meshes without a label may go as lines. One such mesh is enough for the draw;
            // the flag written with each instance says which ones really may.
            const bool mayBeLines =
                page < 0 && std::any_of(instances.begin(), instances.end(), [](const auto& i) {
                    return i.first->mesh->LineWhenThin();
                });
            const bool mayBePoints =
                !mayBeLines && std::any_of(instances.begin(), instances.end(), [](const auto& i) {
                    return i.first->mesh->PointWhenSmall();
                });
            // Takes the present end of `data` as its offset, so it must be made before its
            // instances are appended.
            Draw draw{&branch,
                      &gpu.groups[g],
                      page,
                      batch.mirrored,
                      data.size() * sizeof(float),
                      static_cast<GLsizei>(instances.size()),
                      mayBeLines};
            draw.mayBePoints = mayBePoints;
            draw.farOffset = branch.farColours.size();
            draws.push_back(draw);
            for (const auto& [instance, layer] : instances) {
                if (!mayBePoints) {
                    break;
                }
                // Only the first group's instance gives the point; -1: never a point.
                const Color far = instance->mesh->FarColor();
                // In a mesh of two groups, group 0 gets 1 and group 1 gets 0, so a small mesh
                // leaves one point in the first group's far colour and not two.
                const float alpha = !instance->mesh->PointWhenSmall() ? -1.0f
                                    : g == 0                          ? 1.0f
                                                                      : 0.0f;
                branch.farColours.insert(branch.farColours.end(),
                                         {far.red, far.green, far.blue, alpha});
            }
            for (const auto& [instance, layer] : instances) {
                for (int r = 0; r < 4; ++r) {
                    for (int c = 0; c < 4; ++c) {
                        data.push_back(instance->world.At(r, c));
                    }
                }
                const MeshGroup& group = instance->mesh->Groups()[g];
                data.insert(data.end(), {group.color.red, group.color.green, group.color.blue,
                                         group.color.alpha});
                if (page >= 0) {
                    const Texture& texture = *group.texture;
                    // The colour that counts as transparent in the label, as 0xRRGGBB; it goes
                    // along with each instance because labels on one page may differ in it.
                    const std::uint32_t key = texture.DecalTransparentColor();
                    data.insert(data.end(), {static_cast<float>(layer),
                                             texture.DecalTransparency() ? 1.0f : 0.0f,
                                             Channel(key, 16), Channel(key, 8), Channel(key, 0)});
                } else {
                    // Without a label the second float is free, so it carries the line flag that
                    // UploadInstances reads back at kLabelAt + 1.
                    const float line = instance->mesh->LineWhenThin() ? 1.0f : 0.0f;
                    data.insert(data.end(), {-1.0f, line, 0.0f, 0.0f, 0.0f});
                }
            }
        }
    }
}

// Changes the vertex array that is bound and takes the buffer bound to GL_ARRAY_BUFFER, so both
// must be set before. OpenGL 3.3 has no first instance for a draw, so the pointers move instead:
// after 10 instances of 100 bytes a draw starts at byte 1000 and its colours at 1064.
void Renderer::PointInstanceAttributes(const Draw& draw) {
    const GLsizei stride = kInstanceFloats * sizeof(float);
    for (const InstanceAttribute& a : kInstanceAttributes) {
        m_api.VertexAttribPointer(
            a.location, a.size, GL_FLOAT, GL_FALSE, stride,
            reinterpret_cast<const void*>(draw.offset + a.offset * sizeof(float)));
    }
}

void Renderer::Execute(const std::vector<Draw>& draws, GLuint instanceBuffer,
                       const Matrix& viewProjection) {
    // Each draw points the instance attributes at its part of the instance buffer.
    m_api.BindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // Null at first, so the first draw sets the matrix; draws of the same branch in a row then
    // share it.
    const Branch* placed = nullptr;
    for (const Draw& draw : draws) {
        if (draw.mayBeLines || draw.mayBePoints) {
            continue;  // sorted into m_thickDraws and the lines, m_nearDraws and the points
        }
        if (draw.branch != placed) {
            placed = draw.branch;
            SetMatrix(m_api, m_mesh.viewProjection, placed->place * viewProjection);
        }
        // Binding a vertex array leaves the GL_ARRAY_BUFFER binding alone, so the one made before
        // the loop serves each draw.
        m_api.BindVertexArray(draw.group->vertexArray);
        PointInstanceAttributes(draw);
        // Front faces wind clockwise on screen, as the mesh files are written.
        m_api.FrontFace(draw.mirrored ? GL_CCW : GL_CW);
        if (draw.page >= 0) {
            m_api.ActiveTexture(GL_TEXTURE0);
            m_api.BindTexture(GL_TEXTURE_2D_ARRAY,
                              m_pages[static_cast<std::size_t>(draw.page)].name);
        }
        // Set for each draw, since draws with and without labels are mixed.
        m_api.Uniform1i(m_mesh.useTexture, draw.page >= 0 ? 1 : 0);
        // The null is an offset into the index buffer that the vertex array remembers.
        m_api.DrawElementsInstanced(GL_TRIANGLES, draw.group->indexCount, GL_UNSIGNED_INT, nullptr,
                                    draw.instances);
        ++m_drawCalls;
    }
}

// Only the position is taken from `world`; its rotation and scale do not touch the decal. That
// position is the upper left corner: a decal 2 wide and 1 high reaches 2 along the camera's right
// and 1 against its up.
void Renderer::DrawDecal(const std::shared_ptr<const Texture>& texture, const Matrix& world,
                         Vector cameraRight, Vector cameraUp) {
    const Vector origin = world.TranslationPart();
    const Vector right = cameraRight * texture->DecalWidth();
    const Vector down = cameraUp * -texture->DecalHeight();
    const Vector corners[4] = {origin, origin + right, origin + right + down, origin + down};
    const float uvs[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    float vertices[4 * 5];
    for (int i = 0; i < 4; ++i) {
        vertices[i * 5 + 0] = corners[i].x;
        vertices[i * 5 + 1] = corners[i].y;
        vertices[i * 5 + 2] = corners[i].z;
        vertices[i * 5 + 3] = uvs[i][0];
        vertices[i * 5 + 4] = uvs[i][1];
    }
    m_api.BindVertexArray(m_decalQuad.vertexArray);
    m_api.BindBuffer(GL_ARRAY_BUFFER, m_decalQuad.vertexBuffer);
    // New storage for each decal, so that the driver need not wait for an earlier decal that still
    // reads the old one.
    m_api.BufferData(GL_ARRAY_BUFFER, sizeof vertices, vertices, GL_STREAM_DRAW);
    m_api.ActiveTexture(GL_TEXTURE0);
    m_api.BindTexture(GL_TEXTURE_2D, UploadDecal(texture));
    m_api.Uniform1i(m_decalUseKey, texture->DecalTransparency() ? 1 : 0);
    const std::uint32_t key = texture->DecalTransparentColor();
    m_api.Uniform3f(m_decalTransparent, Channel(key, 16), Channel(key, 8), Channel(key, 0));
    // The corners go round the quad, so the fan gives triangles 0 1 2 and 0 2 3.
    m_api.DrawArrays(GL_TRIANGLE_FAN, 0, 4);
    ++m_drawCalls;
}

// Returns the geometry's GPU objects, making them at first use. Draws keep pointers to its groups,
// so all groups are in place before the result is handed out.
Renderer::GpuGeometry& Renderer::Upload(const std::shared_ptr<const MeshGeometry>& geometry) {
    GpuGeometry& gpu = m_geometries[geometry.get()];
    // The map is keyed by address, and a new geometry may come to lie where a freed one was. The
    // weak pointer tells them apart; a stale entry is freed and filled again.
    if (!gpu.groups.empty() && gpu.source.lock() == geometry) {
        return gpu;
    }
    FreeGeometry(gpu);
    gpu.source = geometry;
    // The ball round the whole mesh: each group's instance goes as a point or not alike.
    Ball meshBall;
    {
        bool any = false;
        // The first vertex sets both corners, so a mesh away from the origin does not get a box
        // stretched to it.
        Vector low, high;
        for (const MeshGroupGeometry& group : geometry->groups) {
            for (const MeshVertex& v : group.vertices) {
                low = any ? Vector{std::min(low.x, v.position.x), std::min(low.y, v.position.y),
                                   std::min(low.z, v.position.z)}
                          : v.position;
                high = any ? Vector{std::max(high.x, v.position.x), std::max(high.y, v.position.y),
                                    std::max(high.z, v.position.z)}
                           : v.position;
                any = true;
            }
        }
        // Holds the bounding box: corners (0, 0, 0) and (6, 8, 0) give centre (3, 4, 0) and radius
        // 5.
        meshBall = Ball{(low + high) * 0.5f, Length(high - low) / 2};
    }
    for (const MeshGroupGeometry& group : geometry->groups) {
        GpuGroup g;
        std::vector<float> data;
        data.reserve(group.vertices.size() * 5);
        Vector low = group.vertices.empty() ? Vector{} : group.vertices.front().position;
        Vector high = low;
        for (const MeshVertex& v : group.vertices) {
            data.insert(data.end(), {v.position.x, v.position.y, v.position.z, v.u, v.v});
            low = {std::min(low.x, v.position.x), std::min(low.y, v.position.y),
                   std::min(low.z, v.position.z)};
            high = {std::max(high.x, v.position.x), std::max(high.y, v.position.y),
                    std::max(high.z, v.position.z)};
        }
        // The group's own box, from which RodFromBox makes a rod; the mesh's ball is shared by all
        // groups.
        g.boxCentre = (low + high) * 0.5f;
        g.boxHalf = (high - low) * 0.5f;
        g.meshBall = meshBall;
        m_api.GenVertexArrays(1, &g.vertexArray);
        m_api.BindVertexArray(g.vertexArray);
        m_api.GenBuffers(1, &g.vertexBuffer);
        m_api.BindBuffer(GL_ARRAY_BUFFER, g.vertexBuffer);
        m_api.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)),
                         data.data(), GL_STATIC_DRAW);
        m_api.EnableVertexAttribArray(0);
        m_api.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 5 * sizeof(float), nullptr);
        m_api.EnableVertexAttribArray(1);
        m_api.VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 5 * sizeof(float),
                                  reinterpret_cast<const void*>(3 * sizeof(float)));
        // The per-instance attributes come from the shared instance buffer.
        m_api.BindBuffer(GL_ARRAY_BUFFER, m_instanceBuffer);
        const GLsizei stride = kInstanceFloats * sizeof(float);
        for (const InstanceAttribute& a : kInstanceAttributes) {
            m_api.EnableVertexAttribArray(a.location);
            m_api.VertexAttribPointer(a.location, a.size, GL_FLOAT, GL_FALSE, stride,
                                      reinterpret_cast<const void*>(a.offset * sizeof(float)));
            // The attribute moves on once an instance and not once a vertex.
            m_api.VertexAttribDivisor(a.location, 1);
        }
        m_api.GenBuffers(1, &g.indexBuffer);
        // The vertex array records this binding as well, so it must still be bound here. Execute
        // then needs to bind no index buffer.
        m_api.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indexBuffer);
        m_api.BufferData(GL_ELEMENT_ARRAY_BUFFER,
                         static_cast<GLsizeiptr>(group.indices.size() * sizeof(std::uint32_t)),
                         group.indices.data(), GL_STATIC_DRAW);
        g.indexCount = static_cast<GLsizei>(group.indices.size());
        gpu.groups.push_back(g);
    }
    // Keeps later buffer bindings from changing the last group's vertex array.
    m_api.BindVertexArray(0);
    return gpu;
}

// Clears the list as well, so a second call frees nothing and Upload sees that it must start
// afresh.
void Renderer::FreeGeometry(GpuGeometry& geometry) {
    for (GpuGroup& g : geometry.groups) {
        m_api.DeleteVertexArrays(1, &g.vertexArray);
        m_api.DeleteBuffers(1, &g.vertexBuffer);
        m_api.DeleteBuffers(1, &g.indexBuffer);
    }
    geometry.groups.clear();
}

// Frees what belonged to geometries, labels and decals that no longer exist, as their weak
// pointers show. It may leave m_draws pointing at freed groups, so UploadInstances, which calls
// it, makes those draws anew right after.
void Renderer::ReleaseUnused() {
    for (auto it = m_geometries.begin(); it != m_geometries.end();) {
        if (it->second.source.expired()) {
            FreeGeometry(it->second);
            it = m_geometries.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = m_slots.begin(); it != m_slots.end();) {
        if (it->second.source.expired()) {
            // A page below 0 means the label has no layer to give back. Otherwise only the layer
            // is marked free; the page's texture stays.
            if (it->second.page >= 0) {
                m_pages[static_cast<std::size_t>(it->second.page)].freeLayers.push_back(
                    it->second.layer);
            }
            it = m_slots.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = m_decals.begin(); it != m_decals.end();) {
        if (it->second.source.expired()) {
            m_api.DeleteTextures(1, &it->second.name);
            it = m_decals.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace rm::gl
