// The renderer's textures on the device: labels in layers of shared array pages, decals each
// in a texture of its own.
#include <algorithm>
#include <optional>
#include <unordered_set>

#include "rm/gl/renderer.h"
#include "rm/mip_levels.h"

namespace rm::gl {

namespace {

// Labels in one page of the array texture: as many as fit in 8 MiB, from 16 to 256. A fresh
// page costs the driver its memory cleared, so a page of hundreds of big labels would stall
// the frame that brings its first; many small pages cost a draw each, every frame.
int PageLayers(int width, int height, TexelFormat format) {
    const long long layerBytes =
        static_cast<long long>(width) * height * (format == TexelFormat::Rgb565 ? 2 : 4);
    return static_cast<int>(
        std::clamp<long long>((8ll << 20) / std::max(1ll, layerBytes), 16, 256));
}

// A texture whose texels go up, and the layer they go to.
struct UploadJob {
    const Texture* texture;
    int page;
    int layer;
};

// The texels of jobs [first, end) one after the other, as kept by `texels`, into `run` (which
// keeps its storage from run to run: fresh memory costs a page fault a page).
template <typename Texel>
const Texel* JoinTexels(const std::vector<UploadJob>& jobs, std::size_t first, std::size_t end,
                        const std::vector<Texel>& (Texture::*texels)() const,
                        std::vector<Texel>& run) {
    run.clear();
    for (std::size_t j = first; j < end; ++j) {
        const std::vector<Texel>& own = (jobs[j].texture->*texels)();
        run.insert(run.end(), own.begin(), own.end());
    }
    return run.data();
}

// Mip levels below the full size, down to the level whose shorter side is 4 texels. Below
// that a label is a smear of its colours, and each further level of a layer costs the
// device a 4 x 4 block with its rows padded.
int SmallerLevels(int width, int height) {
    int levels = 0;
    for (int shorter = std::min(width, height); shorter / 2 >= 4; shorter /= 2) {
        ++levels;
    }
    return levels;
}

}  // namespace

const Renderer::TextureSlot& Renderer::UploadToPage(const std::shared_ptr<const Texture>& texture) {
    TextureSlot& slot = m_slots[texture.get()];
    const bool known = slot.page >= 0 && slot.source.lock() == texture;
    if (known && slot.revision == texture->Revision()) {
        return slot;
    }
    const auto fits = [&texture](const TexturePage& page) {
        return page.width == texture->Width() && page.height == texture->Height() &&
               page.format == texture->Format();
    };
    if (!known || !fits(m_pages[static_cast<std::size_t>(slot.page)])) {
        if (slot.page >= 0) {
            m_pages[static_cast<std::size_t>(slot.page)].freeLayers.push_back(slot.layer);
        }
        // A page of this size and format with a free layer, or a new page. Thousands of
        // labels arrive at once: the page that took the last one is tried first.
        const auto takes = [&fits](const TexturePage& page) {
            return fits(page) && !page.freeLayers.empty();
        };
        std::size_t page = 0;
        if (m_lastPage < m_pages.size() && takes(m_pages[m_lastPage])) {
            page = m_lastPage;
        }
        while (page < m_pages.size() && !takes(m_pages[page])) {
            ++page;
        }
        if (page == m_pages.size()) {
            TexturePage fresh;
            fresh.width = texture->Width();
            fresh.height = texture->Height();
            fresh.format = texture->Format();
            fresh.layers = PageLayers(fresh.width, fresh.height, fresh.format);
            for (int layer = fresh.layers - 1; layer >= 0; --layer) {
                fresh.freeLayers.push_back(layer);
            }
            m_api.GenTextures(1, &fresh.name);
            m_api.BindTexture(GL_TEXTURE_2D_ARRAY, fresh.name);
            // Labels are drawn small as often as large: mip levels, linear between them.
            fresh.smallerLevels = SmallerLevels(fresh.width, fresh.height);
            m_api.TexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAX_LEVEL, fresh.smallerLevels);
            m_api.TexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER,
                                GL_LINEAR_MIPMAP_LINEAR);
            m_api.TexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            m_api.TexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            m_api.TexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            m_pages.push_back(std::move(fresh));
        }
        m_lastPage = page;
        slot.page = static_cast<int>(page);
        slot.layer = m_pages[page].freeLayers.back();
        m_pages[page].freeLayers.pop_back();
    }
    slot.source = texture;
    slot.revision = texture->Revision();
    m_pendingUploads.push_back(texture);
    return slot;
}

void Renderer::AllocatePage(TexturePage& page) {
    const bool packed = page.format == TexelFormat::Rgb565;
    for (int level = 0, w = page.width, h = page.height; level <= page.smallerLevels;
         ++level, w = std::max(1, w / 2), h = std::max(1, h / 2)) {
        m_api.TexImage3D(GL_TEXTURE_2D_ARRAY, level, packed ? GL_RGB565 : GL_RGBA8, w, h,
                         page.layers, 0, packed ? GL_RGB : GL_BGRA,
                         packed ? GL_UNSIGNED_SHORT_5_6_5 : GL_UNSIGNED_BYTE, nullptr);
    }
    page.allocated = true;
}

void Renderer::UploadPending() {
    if (m_pendingUploads.empty()) {
        return;
    }
    // Each texture once, at the layer it holds now; by page and layer.
    std::vector<UploadJob> jobs;
    std::unordered_set<const Texture*> seen;
    for (const std::shared_ptr<const Texture>& texture : m_pendingUploads) {
        if (seen.insert(texture.get()).second) {
            const TextureSlot& slot = m_slots[texture.get()];
            jobs.push_back({texture.get(), slot.page, slot.layer});
        }
    }
    std::sort(jobs.begin(), jobs.end(), [](const UploadJob& a, const UploadJob& b) {
        return a.page != b.page ? a.page < b.page : a.layer < b.layer;
    });
    for (std::size_t first = 0; first < jobs.size();) {
        std::size_t end = first + 1;
        while (end < jobs.size() && jobs[end].page == jobs[first].page &&
               jobs[end].layer == jobs[end - 1].layer + 1) {
            ++end;
        }
        TexturePage& page = m_pages[static_cast<std::size_t>(jobs[first].page)];
        const auto layers = static_cast<GLsizei>(end - first);
        m_api.BindTexture(GL_TEXTURE_2D_ARRAY, page.name);
        // A fresh page filled by this run is made with its texels.
        const bool whole = !page.allocated && jobs[first].layer == 0 && layers == page.layers;
        if (!whole && !page.allocated) {
            AllocatePage(page);
        }
        const bool packed = page.format == TexelFormat::Rgb565;
        const GLint internal = packed ? GL_RGB565 : GL_RGBA8;
        // One level of the run: its texels as `format` and `type`.
        const auto upload = [&](GLint level, int width, int height, const void* texels,
                                GLenum format, GLenum type) {
            if (whole) {
                m_api.TexImage3D(GL_TEXTURE_2D_ARRAY, level, internal, width, height, layers, 0,
                                 format, type, texels);
            } else {
                m_api.TexSubImage3D(GL_TEXTURE_2D_ARRAY, level, 0, 0, jobs[first].layer, width,
                                    height, layers, format, type, texels);
            }
        };
        // 0xAARRGGBB words are B, G, R, A bytes in memory on this little-endian machine; 5-6-5
        // texels are 16-bit words with red in the top bits.
        if (packed) {
            m_api.PixelStorei(GL_UNPACK_ALIGNMENT, 2);
            upload(0, page.width, page.height,
                   JoinTexels(jobs, first, end, &Texture::Pixels565, m_run565), GL_RGB,
                   GL_UNSIGNED_SHORT_5_6_5);
        } else {
            upload(0, page.width, page.height,
                   JoinTexels(jobs, first, end, &Texture::Pixels, m_run32), GL_BGRA,
                   GL_UNSIGNED_BYTE);
        }
        m_api.PixelStorei(GL_UNPACK_ALIGNMENT, 4);
        // The smaller levels, made from the full colours (keyed texels left out of the
        // averages), level by level for the whole run; stored in the page's format.
        std::vector<std::vector<std::uint32_t>>& levelRuns = m_levelRuns;
        for (std::vector<std::uint32_t>& levelRun : levelRuns) {
            levelRun.clear();
        }
        std::vector<std::pair<int, int>> levelSizes;
        for (std::size_t j = first; j < end; ++j) {
            const Texture& texture = *jobs[j].texture;
            const std::optional<std::uint32_t> key =
                texture.DecalTransparency()
                    ? std::optional<std::uint32_t>(texture.DecalTransparentColor())
                    : std::nullopt;
            // Made ahead where the texture brings them, else here.
            const std::vector<MipLevel>* levels = &texture.SmallerLevels();
            std::vector<MipLevel> made;
            if (texture.SmallerLevelsKey() != key ||
                levels->size() < static_cast<std::size_t>(page.smallerLevels)) {
                const bool packed = texture.Format() == TexelFormat::Rgb565;
                made = BuildMipLevels(packed ? texture.Argb() : texture.Pixels(), texture.Width(),
                                      texture.Height(), key, page.smallerLevels);
                levels = &made;
            }
            const std::size_t count =
                std::min(levels->size(), static_cast<std::size_t>(page.smallerLevels));
            levelRuns.resize(std::max(levelRuns.size(), count));
            levelSizes.resize(count);
            for (std::size_t l = 0; l < count; ++l) {
                const MipLevel& level = (*levels)[l];
                levelRuns[l].insert(levelRuns[l].end(), level.pixels.begin(), level.pixels.end());
                levelSizes[l] = {level.width, level.height};
            }
        }
        for (std::size_t l = 0; l < levelSizes.size(); ++l) {
            upload(static_cast<GLint>(l + 1), levelSizes[l].first, levelSizes[l].second,
                   levelRuns[l].data(), GL_BGRA, GL_UNSIGNED_BYTE);
        }
        page.allocated = true;
        first = end;
    }
    m_pendingUploads.clear();
}

GLuint Renderer::UploadDecal(const std::shared_ptr<const Texture>& texture) {
    DecalTexture& decal = m_decals[texture.get()];
    const bool fresh = decal.name == 0 || decal.source.lock() != texture;
    if (!fresh && decal.revision == texture->Revision()) {
        return decal.name;
    }
    if (decal.name == 0) {
        m_api.GenTextures(1, &decal.name);
    }
    decal.source = texture;
    decal.revision = texture->Revision();
    m_api.BindTexture(GL_TEXTURE_2D, decal.name);
    m_api.PixelStorei(GL_UNPACK_ALIGNMENT, 4);
    m_api.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture->Width(), texture->Height(), 0, GL_BGRA,
                     GL_UNSIGNED_BYTE, texture->Argb().data());
    m_api.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    m_api.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    m_api.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    m_api.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return decal.name;
}

}  // namespace rm::gl
