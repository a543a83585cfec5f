// Draws a retained-mode scene with OpenGL 3.3 core into whatever framebuffer is bound.
//
// Meshes that share their shape (all meshes made from one mesh file) are drawn together,
// instanced: one draw call per group of the shape and per page of labels. Textures of one
// size share array textures of up to 256 layers ("pages"), so thousands of labelled persons
// need a few dozen draw calls, not thousands.
//
// The instance data of each branch below the scene frame is kept from frame to frame and
// rebuilt only when something in the branch changed (by the change stamps of frames, meshes
// and textures): when only the camera moves, a frame costs the draw calls and nothing else.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/outcome.h"
#include "rm/ball_view.h"
#include "rm/frame.h"
#include "rm/gl/gl_api.h"
#include "rm/mesh.h"
#include "rm/rod_view.h"

namespace rm::gl {

// What the viewport adds to the camera: clipping distances and the field (half the view's
// size along the longer side of the image, at the front clipping plane).
struct ViewSettings {
    float front = 1.0f;
    float back = 100.0f;
    float field = 0.5f;
    // Where the view's lower left corner lies in the framebuffer, in pixels from its lower
    // left corner.
    int left = 0;
    int bottom = 0;
};

class Renderer {
public:
    explicit Renderer(const Api& api);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Compiles the shaders. Needs a current context.
    Outcome<> Initialize();
    // Clears to the scene frame's background and draws everything below it as the camera
    // sees it, into a `width` x `height` framebuffer.
    Result Render(const Frame& scene, const Frame& camera, const ViewSettings& view, int width,
                  int height);
    // Frees GPU copies of shapes and textures that nobody holds any more (Render does so
    // whenever the scene has changed).
    void ReleaseUnused();
    // Draw calls of the last Render, for tests and benchmarks.
    int LastDrawCalls() const { return m_drawCalls; }
    // How many times a branch below the scene frame was built (a million cards take a while).
    std::uint64_t BranchesBuilt() const { return m_branchesBuilt; }

private:
    struct GpuGroup {
        GLuint vertexArray = 0;
        GLuint vertexBuffer = 0;
        GLuint indexBuffer = 0;
        GLsizei indexCount = 0;
        // The group's bounding box in the mesh's own space: a rod's line runs along it.
        Vector boxCentre;
        Vector boxHalf;
        // The ball round the whole mesh (all its groups), in its own space.
        Ball meshBall;
    };
    struct GpuGeometry {
        std::weak_ptr<const MeshGeometry> source;
        std::vector<GpuGroup> groups;
    };
    struct TexturePage {
        GLuint name = 0;
        int width = 0;
        int height = 0;
        TexelFormat format = TexelFormat::Argb32;
        int smallerLevels = 0;  // mip levels below the full size
        int layers = 0;
        // Storage comes with the first upload: a page filled at once is made with its texels,
        // not cleared first and filled after.
        bool allocated = false;
        std::vector<int> freeLayers;
    };
    struct TextureSlot {
        std::weak_ptr<const Texture> source;
        int page = -1;
        int layer = 0;
        std::uint64_t revision = 0;
    };
    struct DecalTexture {
        std::weak_ptr<const Texture> source;
        GLuint name = 0;
        std::uint64_t revision = 0;
    };
    struct Instance;
    struct Batch;
    struct Branch;
    // One instanced draw: a group of a shape, the label page, and where its instances start
    // in the frame's instance data.
    struct Draw {
        // The branch whose instances these are: they stand in its frame's coordinates.
        const Branch* branch = nullptr;
        const GpuGroup* group = nullptr;
        int page = -1;
        bool mirrored = false;
        std::size_t offset = 0;
        GLsizei instances = 0;
        // Some instances are rods that go as lines when thin (see Mesh::SetLineWhenThin):
        // the draw's instances are sorted each frame, and its first rod is m_rods[firstRod].
        bool mayBeLines = false;
        std::size_t firstRod = 0;
        // Some instances may go as points when small (see Mesh::SetPointWhenSmall): sorted
        // each frame like rods; the first of them is m_balls[firstBall], and the far colours
        // (4 floats an instance) start at farOffset in the branch's farColours.
        bool mayBePoints = false;
        std::size_t firstBall = 0;
        std::size_t farOffset = 0;
        // The draw's blocks of neighbouring instances, m_blocks[firstBlock] on.
        std::size_t firstBlock = 0;
        std::size_t blocks = 0;
    };
    // An instance that may go as a point, as the frame's sorting sees it: its ball and the
    // point's colour (alpha 0: it gives no point).
    struct BallEntry {
        Ball ball;
        Color color;
        std::uint32_t instance = 0;  // its instance data, counted from the draw's first
    };
    // Neighbouring instances of a draw (rods or balls), with a ball round all of them: a
    // block out of view is passed over whole, one too small to see stays a point.
    struct Block {
        Ball ball;
        std::size_t first = 0;  // the first instance, counted from the draw's first
        std::size_t count = 0;
    };
    // A rod instance as the frame's sorting sees it.
    struct RodEntry {
        Rod rod;
        bool lineWhenThin = false;
        Color color;
        Ball ball;                   // round the rod
        float side = 0;              // how far its sides reach from its axis at most
        std::uint32_t instance = 0;  // its instance data, counted from the draw's first
    };
    // A thin rod of this frame and its length on screen in pixels (0 when not known).
    struct ThinRod {
        std::size_t rod = 0;
        float pixels = 0;
        const Matrix* place = nullptr;  // its branch's frame to world
    };

    // Rebuilds what a branch draws: `frame` and, with `withChildren`, everything below it.
    // The steps of a frame: clear the target; bring the branches of the scene's children up
    // to date (`own` holds the scene frame's own visuals); upload the instances where they
    // changed; draw the meshes, then the decals facing the camera.
    void ClearTarget(const Frame& scene, const ViewSettings& view, int width, int height);
    std::vector<const Branch*> UpdateBranches(const Frame& scene);
    void UploadInstances(const std::vector<const Branch*>& branches);
    void DrawMeshes(const std::vector<const Branch*>& branches, const Matrix& viewProjection);
    void DrawDecals(const std::vector<const Branch*>& branches, const Matrix& viewProjection,
                    const Matrix& cameraWorld);
    // A branch of `frame`, which `place` takes to the world (see Branch); `inBranch` is each
    // frame's transform into the branch's coordinates.
    void BuildBranch(const Frame& frame, bool withChildren, const Matrix& place, Branch& branch);
    void Collect(const Frame& frame, const Matrix& inBranch, bool withChildren, Branch& branch,
                 std::map<std::pair<const MeshGeometry*, bool>, Batch>& batches);
    void PlanBatch(const Batch& batch, Branch& branch);
    // Orders `count` entries from `first` on along a curve through space (their instance
    // data stays where it is: each entry knows its own).
    template <typename Entry>
    static void SortSpatially(std::vector<Entry>& entries, std::size_t first, std::size_t count);
    // Blocks of `count` instances from `first` on, whose balls are given by `ballOf(i)`.
    template <typename BallOf>
    void MakeBlocks(std::size_t count, BallOf ballOf, Draw& draw);
    // The draws' instances come from `instanceBuffer`; each draw's branch places them in the
    // view.
    void Execute(const std::vector<Draw>& draws, GLuint instanceBuffer,
                 const Matrix& viewProjection);
    // Sorts the rods for this view: thin ones into m_lineVertices, the others into
    // m_thickDraws with their instances in m_thickInstances; those out of view go.
    void SortRods(const Matrix& viewProjection, int width, int height);
    // Whether a thin line between these pixels (and of this colour) is the first of this
    // frame to join them, to two pixels.
    bool FirstLineBetween(float x1, float y1, float x2, float y2, const Color& color);
    // Sorts the instances that may go as points: near ones into m_nearDraws with their
    // instances in m_nearInstances, small ones into m_pointVertices (a pixel once), those
    // out of view go.
    void SortBalls(const Matrix& viewProjection, int width, int height);
    // One point at the ball's centre, unless its pixel has one already this frame.
    void AddPoint(const BallView& view, const Vector& at, const Color& color, int width);
    // The thin rods as lines, one draw for all of them, then the points.
    void DrawLines(const Matrix& viewProjection, const Color& ambient);
    void PointInstanceAttributes(const Draw& draw);
    void DrawDecal(const std::shared_ptr<const Texture>& texture, const Matrix& world,
                   Vector cameraRight, Vector cameraUp);
    GpuGeometry& Upload(const std::shared_ptr<const MeshGeometry>& geometry);
    // Gives the texture its layer in a page; its texels go up with the next UploadPending.
    const TextureSlot& UploadToPage(const std::shared_ptr<const Texture>& texture);
    // Sends the texels of the textures given layers since the last call: one upload per run
    // of neighbouring layers and mip level, not one per texture.
    void UploadPending();
    // Gives the bound page its storage, cleared.
    void AllocatePage(TexturePage& page);
    GLuint UploadDecal(const std::shared_ptr<const Texture>& texture);
    void FreeGeometry(GpuGeometry& geometry);

    const Api& m_api;
    // Where the uniforms of a mesh program are (the mesh and the line program share them).
    struct MeshUniforms {
        GLint viewProjection = -1;
        GLint ambient = -1;
        GLint useTexture = -1;
        GLint images = -1;
    };
    MeshUniforms FindMeshUniforms(GLuint program) const;
    // What both passes set for a frame: the view and the light.
    void SetFrameUniforms(const MeshUniforms& uniforms, const Matrix& viewProjection,
                          const Color& ambient);
    // Sends `data` to `buffer`, which keeps its storage from frame to frame (fresh storage
    // costs the driver new memory, page faults and clearing each time).
    void FillBuffer(GLuint buffer, GLsizeiptr& capacity, const std::vector<float>& data);
    // Binds `buffer` and gives it room for `bytes` at least (its contents are gone when it
    // had to grow).
    void EnsureCapacity(GLuint buffer, GLsizeiptr& capacity, GLsizeiptr bytes);

    GLuint m_meshProgram = 0;
    MeshUniforms m_mesh;
    GLuint m_lineProgram = 0;
    MeshUniforms m_line;
    // Thin rods as lines: both ends, each with its position and colour.
    GLuint m_lineVertexArray = 0;
    GLuint m_lineBuffer = 0;
    GLsizeiptr m_lineCapacity = 0;
    std::vector<float> m_lineVertices;
    // Rods drawn as solids this frame, and their instances.
    GLuint m_thickBuffer = 0;
    GLsizeiptr m_thickCapacity = 0;
    std::vector<float> m_thickInstances;
    std::vector<Draw> m_thickDraws;
    // Every rod instance of m_draws, and their instance data (the draws' offsets of rods
    // point here; those of solids into the instance buffer).
    std::vector<RodEntry> m_rods;
    std::vector<float> m_rodData;
    // This frame's thin rods, and the ends (to two pixels) of those already among them.
    std::vector<ThinRod> m_thinRods;
    std::vector<std::uint64_t> m_lineEnds;
    // Every instance that may go as a point, their instance data (the draws' offsets point
    // here) and the blocks of both rods and balls.
    std::vector<BallEntry> m_balls;
    std::vector<float> m_ballData;
    std::vector<Block> m_blocks;
    // This frame's near instances of those, and the points (a vertex each, as a line's end).
    GLuint m_nearBuffer = 0;
    GLsizeiptr m_nearCapacity = 0;
    std::vector<float> m_nearInstances;
    std::vector<Draw> m_nearDraws;
    GLuint m_pointVertexArray = 0;
    GLuint m_pointBuffer = 0;
    GLsizeiptr m_pointCapacity = 0;
    std::vector<float> m_pointVertices;
    // The frame each pixel last got a point in (one point a pixel is all that shows).
    std::vector<std::uint32_t> m_pointFrames;
    std::uint32_t m_frameNumber = 0;
    GLuint m_decalProgram = 0;
    GLint m_decalMatrix = -1;
    GLint m_decalTransparent = -1;
    GLint m_decalUseKey = -1;
    GLint m_decalImage = -1;
    GLuint m_instanceBuffer = 0;
    GLsizeiptr m_instanceCapacity = 0;
    GpuGroup m_decalQuad;
    std::map<const MeshGeometry*, GpuGeometry> m_geometries;
    std::vector<TexturePage> m_pages;
    // The page that last gave a layer: the next texture of its size most likely fits there.
    std::size_t m_lastPage = 0;
    std::unordered_map<const Texture*, TextureSlot> m_slots;
    std::vector<std::shared_ptr<const Texture>> m_pendingUploads;
    // Runs of texels on their way up, kept from upload to upload.
    std::vector<std::uint16_t> m_run565;
    std::vector<std::uint32_t> m_run32;
    std::vector<std::vector<std::uint32_t>> m_levelRuns;
    std::map<const Texture*, DecalTexture> m_decals;
    // What each child of the scene frame draws, kept while nothing in it changes (but its
    // own place), and the scene frame's own visuals, built anew each frame.
    std::unordered_map<const Frame*, std::unique_ptr<Branch>> m_branches;
    std::unique_ptr<Branch> m_sceneBranch;
    // The draws of all branches and whether their instance data has changed since the last
    // upload.
    std::vector<Draw> m_draws;
    bool m_instancesChanged = true;
    int m_drawCalls = 0;
    std::uint64_t m_branchesBuilt = 0;
};

// The projection for a left-handed view into OpenGL's clip space (row-vector form).
Matrix ProjectionMatrix(const ViewSettings& view, int width, int height);

}  // namespace rm::gl
