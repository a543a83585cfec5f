// Rendering devices and viewports, and the root object that creates everything else.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rm/frame.h"
#include "rm/mesh.h"

namespace rm {

namespace gl {
class Renderer;
struct ViewSettings;
}  // namespace gl

enum class ColorModel { Mono, Rgb };

// A device the back end really has.
struct DeviceInfo {
    std::string name;        // as the OpenGL driver names its renderer
    std::string identifier;  // stable for the session; picks the device in CreateDevice
    bool hardware = false;   // false for software renderers (llvmpipe, softpipe, swrast)
    ColorModel colorModel = ColorModel::Rgb;
    std::vector<int> renderDepths;  // display bits per pixel it can render at
};

// True when the OpenGL renderer string names one of Mesa's software rasterisers.
bool IsSoftwareRenderer(const std::string& rendererName);

enum class TextureQuality { Nearest, Linear, LinearMipLinear };

// A texel layout a device can take textures in.
struct PixelFormat {
    int rgbBitCount = 0;
    bool alpha = false;
    bool luminance = false;
    bool bumpMap = false;
    std::uint32_t fourCC = 0;
};

class Device {
public:
    virtual ~Device() = default;
    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;
    // Makes the device's context current and its framebuffer the target.
    virtual Result Activate() = 0;
    // Shows what was rendered (a window swaps its buffers; offscreen there is nothing to do).
    virtual Result Update() = 0;
    virtual gl::Renderer& GetRenderer() = 0;

    Result SetStateChangeOptions(int stateClass, int state, int flags);
    Result SetTextureQuality(TextureQuality quality);
    // The texel layouts textures can be made in: 16-bit RGB (5-6-5) first, then 16-bit with
    // one bit of alpha, 24-bit RGB and 32-bit with alpha.
    Result EnumerateTextureFormats(std::vector<PixelFormat>& formats) const;
    TextureQuality GetTextureQuality() const { return m_textureQuality; }

private:
    TextureQuality m_textureQuality = TextureQuality::Linear;
};

// A window onto a device, seen from a camera frame.
class Viewport {
public:
    Viewport(Device& device, Frame& camera, int x, int y, int width, int height)
        : m_device(device), m_camera(camera), m_x(x), m_y(y), m_width(width), m_height(height) {}

    // The front clipping plane is also where the field is measured: moving it out narrows
    // the view (zooms in).
    Result SetFront(float distance);
    Result SetBack(float distance);
    // Half the view's size along its longer side, at the front clipping plane; 0.5 unless
    // changed. With the front plane at 8, the view is as wide as 1/8 of the distance.
    Result SetField(float field);
    float GetFront() const { return m_front; }
    float GetBack() const { return m_back; }
    float GetField() const { return m_field; }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    Frame& GetCamera() const { return m_camera; }

    // Clears to the background of the scene rendered next.
    Result Clear();
    // Draws the scene that `scene` is the root of.
    Result Render(const Frame& scene);

private:
    Device& m_device;
    Frame& m_camera;
    int m_x;
    int m_y;
    int m_width;
    int m_height;
    float m_front = 1.0f;
    float m_back = 100.0f;
    float m_field = 0.5f;
};

class Root {
public:
    Result AddSearchPath(const std::string& folder);
    const std::vector<std::string>& GetSearchPath() const { return m_searchPath; }

    Result CreateRootFrame(std::unique_ptr<Frame>& frame);
    Result CreateFrame(Frame& parent, Frame*& frame);
    Result CreateMeshBuilder(std::unique_ptr<MeshBuilder>& builder);
    Result CreateAmbientLight(float red, float green, float blue, std::shared_ptr<Light>& light);
    // A texture from 0xAARRGGBB pixels, rows top to bottom.
    Result CreateTexture(int width, int height, std::vector<std::uint32_t> pixels,
                         std::shared_ptr<Texture>& texture);
    Result CreateTexture(int width, int height, std::vector<std::uint16_t> rgb565,
                         std::shared_ptr<Texture>& texture);

    // The devices for offscreen rendering (one per OpenGL renderer that can be opened). When
    // none can be opened: kNo3D, and `error` (if given) says why.
    Result EnumerateOffscreenDevices(std::vector<DeviceInfo>& devices,
                                     std::string* error = nullptr);
    Result CreateOffscreenDevice(const std::string& identifier, int width, int height,
                                 std::unique_ptr<Device>& device);
    Result CreateViewport(Device& device, Frame& camera, int x, int y, int width, int height,
                          std::unique_ptr<Viewport>& viewport);

private:
    std::vector<std::string> m_searchPath;
};

}  // namespace rm
