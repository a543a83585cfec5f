// The devices, viewports and root object of the layer, on the OpenGL back end.
#include "rm/device.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "rm/faults.h"
#include "rm/gl/offscreen_device.h"

namespace rm {

namespace {

// EnumerateOffscreenDevices hands this string out and CreateOffscreenDevice accepts no other, so
// both must keep using the same constant.
constexpr const char* kOffscreenIdentifier = "egl-surfaceless";

}  // namespace

// Looks for the marks anywhere in the name and in any case, so "LLVMpipe (256 bits)" counts as
// software. The lambda takes an unsigned char because std::tolower is undefined for most negative
// values, which a plain char may hold.
bool IsSoftwareRenderer(const std::string& rendererName) {
    std::string lower = rendererName;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "software"}) {
        if (lower.find(software) != std::string::npos) {
            return true;
        }
    }
    return false;
}

Result Device::SetStateChangeOptions(int, int, int) {
    RM_RETURN_IF_FAULT("Device::SetStateChangeOptions");
    return kOk;  // state changes are never deferred here
}

Result Device::SetTextureQuality(TextureQuality quality) {
    RM_RETURN_IF_FAULT("Device::SetTextureQuality");
    m_textureQuality = quality;
    return kOk;
}

Result Device::EnumerateTextureFormats(std::vector<PixelFormat>& formats) const {
    RM_RETURN_IF_FAULT("Device::EnumerateTextureFormats");
    formats = {{16, false, false, false, 0},
               {16, true, false, false, 0},
               {24, false, false, false, 0},
               {32, true, false, false, 0}};
    return kOk;
}

// Together with SetBack this keeps 0 < front < back. The negated comparisons also refuse NaN, for
// which the plain ones are false. Each setter checks against the other's current value, so order
// matters: going from 1..100 to 200..1000, SetBack(1000) must come first, since SetFront(200)
// would fail against 100.
Result Viewport::SetFront(float distance) {
    RM_RETURN_IF_FAULT("Viewport::SetFront");
    if (!(distance > 0) || !(distance < m_back)) {
        return kBadValue;
    }
    m_front = distance;
    return kOk;
}

Result Viewport::SetBack(float distance) {
    RM_RETURN_IF_FAULT("Viewport::SetBack");
    if (!(distance > m_front) || !std::isfinite(distance)) {
        return kBadValue;
    }
    m_back = distance;
    return kOk;
}

Result Viewport::SetField(float field) {
    RM_RETURN_IF_FAULT("Viewport::SetField");
    if (!(field > 0) || !std::isfinite(field)) {
        return kBadValue;
    }
    m_field = field;
    return kOk;
}

Result Viewport::Clear() {
    RM_RETURN_IF_FAULT("Viewport::Clear");
    return m_device.Activate();
}

// The device is activated first so that its own context and target receive the drawing; if that
// fails, nothing is drawn. The lower edge is found by subtraction: on a device 600 high, a
// viewport at y 100 with height 200 starts 300 from the bottom.
Result Viewport::Render(const Frame& scene) {
    RM_RETURN_IF_FAULT("Viewport::Render");
    if (const Result result = m_device.Activate(); Failed(result)) {
        return result;
    }
    // The viewport's top left corner is (m_x, m_y) from the device's top left; OpenGL
    // counts from the bottom.
    const gl::ViewSettings view{m_front, m_back, m_field, m_x,
                                m_device.GetHeight() - m_y - m_height};
    return m_device.GetRenderer().Render(scene, m_camera, view, m_width, m_height);
}

Result Root::AddSearchPath(const std::string& folder) {
    RM_RETURN_IF_FAULT("Root::AddSearchPath");
    if (folder.empty()) {
        return kBadValue;
    }
    m_searchPath.push_back(folder);
    return kOk;
}

// Shares its fault name with CreateFrame below, so an injected fault hits both, and its skip
// counts the calls of both together.
Result Root::CreateRootFrame(std::unique_ptr<Frame>& frame) {
    RM_RETURN_IF_FAULT("Root::CreateFrame");
    frame = Frame::CreateRoot();
    return kOk;
}

Result Root::CreateFrame(Frame& parent, Frame*& frame) {
    RM_RETURN_IF_FAULT("Root::CreateFrame");
    frame = parent.CreateChild();
    return kOk;
}

Result Root::CreateMeshBuilder(std::unique_ptr<MeshBuilder>& builder) {
    RM_RETURN_IF_FAULT("Root::CreateMeshBuilder");
    builder = std::make_unique<MeshBuilder>(m_searchPath);
    return kOk;
}

// Faults for this go by "Root::CreateLightRGB", not by the method's name.
Result Root::CreateAmbientLight(float red, float green, float blue, std::shared_ptr<Light>& light) {
    RM_RETURN_IF_FAULT("Root::CreateLightRGB");
    light = std::make_shared<AmbientLight>(Color{red, green, blue, 1});
    return kOk;
}

// The pixel count is checked against the size before a texture is made; on a mismatch the caller's
// pointer keeps what it held. The overload for 16-bit pixels follows the same rule and answers to
// the same fault name.
Result Root::CreateTexture(int width, int height, std::vector<std::uint32_t> pixels,
                           std::shared_ptr<Texture>& texture) {
    RM_RETURN_IF_FAULT("Root::CreateTexture");
    if (!TexelCountFits(width, height, pixels.size())) {
        return kBadValue;
    }
    texture = std::make_shared<Texture>(width, height, std::move(pixels));
    return kOk;
}

Result Root::CreateTexture(int width, int height, std::vector<std::uint16_t> rgb565,
                           std::shared_ptr<Texture>& texture) {
    RM_RETURN_IF_FAULT("Root::CreateTexture");
    if (!TexelCountFits(width, height, rgb565.size())) {
        return kBadValue;
    }
    texture = std::make_shared<Texture>(width, height, std::move(rgb565));
    return kOk;
}

Result Root::EnumerateOffscreenDevices(std::vector<DeviceInfo>& devices, std::string* error) {
    // Cleared ahead of the fault check, so that a failing call leaves no entries from an earlier
    // one.
    devices.clear();
    RM_RETURN_IF_FAULT("Root::EnumerateDevices");
    // A context is really created here, because the renderer's name is read from it; the probe
    // goes away when the call returns.
    gl::OffscreenContext probe;
    if (const Outcome<> made = probe.Create(); !made) {
        if (error) {
            *error = made.Error().Text();
        }
        return kNo3D;
    }
    DeviceInfo info;
    info.name = probe.RendererName();
    info.identifier = kOffscreenIdentifier;
    info.hardware = !IsSoftwareRenderer(info.name);
    info.colorModel = ColorModel::Rgb;
    info.renderDepths = {16, 24, 32};
    devices.push_back(info);
    return kOk;
}

Result Root::CreateOffscreenDevice(const std::string& identifier, int width, int height,
                                   std::unique_ptr<Device>& device) {
    RM_RETURN_IF_FAULT("Root::CreateDevice");
    if (identifier != kOffscreenIdentifier) {
        return kBadDevice;
    }
    auto offscreen = gl::OffscreenDevice::Create(width, height);
    if (!offscreen) {
        return offscreen.Error().code;
    }
    device = std::move(offscreen.Value());
    return kOk;
}

Result Root::CreateViewport(Device& device, Frame& camera, int x, int y, int width, int height,
                            std::unique_ptr<Viewport>& viewport) {
    RM_RETURN_IF_FAULT("Root::CreateViewport");
    if (width <= 0 || height <= 0 || x < 0 || y < 0) {
        return kBadValue;
    }
    viewport = std::make_unique<Viewport>(device, camera, x, y, width, height);
    return kOk;
}

namespace gl {

// Builds in order of dependence: the target and the renderer both work through the API of the
// context made first. A failure at any step returns and lets `created` destroy the half-built
// device, whose destructor copes with members that are still null.
Outcome<std::unique_ptr<OffscreenDevice>, OffscreenDevice::Refusal> OffscreenDevice::Create(
    int width, int height) {
    std::unique_ptr<OffscreenDevice> created(new OffscreenDevice());
    if (const Outcome<> made = created->m_context.Create(); !made) {
        return Refusal{kNo3D, made.Error()};
    }
    created->m_target = std::make_unique<OffscreenTarget>(created->m_context.GetApi());
    if (const Outcome<> made = created->m_target->Create(width, height); !made) {
        // A size of 0 or less is the caller's mistake; a failure with a positive size, say 4096 by
        // 4096, is reported as lack of memory.
        return Refusal{width <= 0 || height <= 0 ? kBadValue : kOutOfMemory, made.Error()};
    }
    created->m_renderer = std::make_unique<Renderer>(created->m_context.GetApi());
    if (const Outcome<> made = created->m_renderer->Initialize(); !made) {
        return Refusal{kBadDevice, made.Error()};
    }
    return created;
}

// OpenGL calls act on the current context, so this device's own must be current before the
// renderer and the target go. They are released here, in reverse order of creation, because the
// context member is destroyed only after this body.
OffscreenDevice::~OffscreenDevice() {
    if (m_context.MakeCurrent()) {
        m_renderer.reset();
        m_target.reset();
    }
    // Without its context (it was never made) there is nothing of it in any other.
}

Result OffscreenDevice::Update() {
    RM_RETURN_IF_FAULT("Device::Update");
    return kOk;  // nothing to show: the image stays in the framebuffer for reading
}

// Viewport::Clear and Viewport::Render come through here. A current context is not enough: the
// target must be bound too, so that drawing lands in this device's image.
Result OffscreenDevice::Activate() {
    if (!m_context.MakeCurrent()) {
        return kBadDevice;
    }
    m_target->Bind();
    return kOk;
}

}  // namespace gl

}  // namespace rm
