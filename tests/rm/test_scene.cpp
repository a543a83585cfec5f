/*
 * Builds the test scene under one root frame: an ambient light and the camera first, then a card,
 * a bar and a decal, each on a child frame of its own. Card and bar come from one builder and one
 * loaded file, so a failed load returns early with the scene and camera already set in `built`.
 * The camera is a raw pointer into the scene's frames, so it lives no longer than the scene.
 */
#include "test_scene.h"

namespace {

// 64 x 32: blue and white squares, with a black (see-through) block in the middle.
std::shared_ptr<rm::Texture> Checkerboard() {
    std::vector<std::uint32_t> pixels(64 * 32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Squares of 8 pixels: x = 8, y = 0 gives 1 and blue; x = 8, y = 8 gives 2 and white.
            std::uint32_t color = ((x / 8 + y / 8) % 2) ? 0xFF3232FF : 0xFFFFFFFF;
            if (x >= 24 && x < 40 && y >= 8 && y < 24) {
                color = 0xFF000000;
            }
            pixels[static_cast<std::size_t>(y * 64 + x)] = color;
        }
    }
    auto texture = std::make_shared<rm::Texture>(64, 32, std::move(pixels));
    texture->SetDecalTransparency(true);
    return texture;
}

}  // namespace

bool BuildTestScene(rm::Root& root, TestScene& built, std::string& error) {
    built.scene = rm::Frame::CreateRoot();
    rm::Frame& scene = *built.scene;
    scene.SetSceneBackground({0.1f, 0.1f, 0.2f, 1});
    scene.AddLight(std::make_shared<rm::AmbientLight>(rm::Color{1, 1, 1, 1}));
    built.camera = scene.CreateChild();
    built.camera->SetPosition(nullptr, 0, 0, -5);

    std::unique_ptr<rm::MeshBuilder> builder;
    // The || keeps Load from running on a builder that was not created; the message below then
    // falls back to a fixed text.
    if (rm::Failed(root.CreateMeshBuilder(builder)) || rm::Failed(builder->Load("two_quads.x"))) {
        error = builder ? builder->LastError() : "no mesh builder";
        return false;
    }
    std::shared_ptr<rm::Mesh> card;
    builder->CreateMesh(card);
    card->SetGroupTexture(0, Checkerboard());
    rm::Frame* cardFrame = scene.CreateChild();
    cardFrame->AddVisual(card);
    cardFrame->AddRotation(rm::Combine::Replace, 0, 1, 0, 0.3f);

    std::shared_ptr<rm::Mesh> bar;
    // The colour is set before CreateMesh so that the bar is made with it; the card was made above
    // without it.
    builder->SetColorRGB(0.2f, 0.9f, 0.2f);
    builder->CreateMesh(bar);
    bar->Scale(0.1f, 1.5f, 0.5f);
    rm::Frame* barFrame = scene.CreateChild();
    barFrame->AddVisual(bar);
    barFrame->AddRotation(rm::Combine::Replace, 0, 0, 1, 0.5f);
    barFrame->SetPosition(nullptr, -1.5f, -0.5f, 0);

    std::vector<std::uint32_t> decalPixels(16 * 16, 0xFFE03030);
    // 16 x 4 = 64 pixels are rows 0 to 3.
    for (int i = 0; i < 16 * 4; ++i) {
        decalPixels[static_cast<std::size_t>(i)] = 0xFF000000;  // the top rows are see-through
    }
    auto decal = std::make_shared<rm::Texture>(16, 16, std::move(decalPixels));
    decal->SetDecalTransparency(true);
    decal->SetDecalSize(0.5f, 0.5f);
    rm::Frame* decalFrame = scene.CreateChild();
    decalFrame->AddVisual(decal);
    decalFrame->SetPosition(nullptr, 1.2f, 1.2f, 0);
    return true;
}
