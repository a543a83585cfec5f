// The page's viewer: the C functions its script calls (Emscripten exports them), over one
// WebScene. Texts go out as UTF-8 in a buffer that lives until the next call that returns one.
#include <emscripten/emscripten.h>

#include <cstring>
#include <string>

#include "scene/card_look.h"
#include "web/web_scene.h"

namespace {

WebScene g_scene;
std::string g_text;

const char* Text(std::string text) {
    g_text = std::move(text);
    return g_text.c_str();
}

CameraMotion MotionOf(int code) {
    return static_cast<CameraMotion>(code);
}

}  // namespace

extern "C" {

// Loads the page's data (the bytes the script unpacked); 1 when the graph is ready, else 0
// and velkaro_text() says why.
EMSCRIPTEN_KEEPALIVE int velkaro_load(const char* data, int size) {
    const Outcome<> loaded = g_scene.Load(std::string_view(data, static_cast<std::size_t>(size)));
    if (!loaded) {
        Text(loaded.Error().Text());
        return 0;
    }
    return 1;
}

EMSCRIPTEN_KEEPALIVE const char* velkaro_text() {
    return g_text.c_str();
}

EMSCRIPTEN_KEEPALIVE int velkaro_card_count() {
    return static_cast<int>(g_scene.CardCount());
}

EMSCRIPTEN_KEEPALIVE const float* velkaro_cards() {
    return g_scene.Cards().data();
}

EMSCRIPTEN_KEEPALIVE int velkaro_line_count() {
    return static_cast<int>(g_scene.Lines().size() / 20);
}

EMSCRIPTEN_KEEPALIVE const float* velkaro_lines() {
    return g_scene.Lines().data();
}

EMSCRIPTEN_KEEPALIVE int velkaro_ruler_label_count() {
    return static_cast<int>(g_scene.RulerLabels().size() / 5);
}

EMSCRIPTEN_KEEPALIVE const float* velkaro_ruler_labels() {
    return g_scene.RulerLabels().data();
}

EMSCRIPTEN_KEEPALIVE const float* velkaro_ruler_colour() {
    return g_scene.RulerColour().data();
}

EMSCRIPTEN_KEEPALIVE int velkaro_label_count() {
    return static_cast<int>(g_scene.Labels().size());
}

// Every label at once (one call instead of six a label): its three lines, its sex letter,
// 1 for the starting person's border and the portrait it shows (-1: none), separated by the unit
// separator (U+001F), each label ended by the record separator (U+001E): control characters no name
// holds.
EMSCRIPTEN_KEEPALIVE const char* velkaro_all_labels() {
    constexpr char kUnit = '\x1f';
    constexpr char kRecord = '\x1e';
    std::string text;
    for (const WebScene::Label& label : g_scene.Labels()) {
        for (const std::string& line : label.lines) {
            text += line;
            text += kUnit;
        }
        text += label.sex;
        text += kUnit;
        text += label.start ? '1' : '0';
        text += kUnit;
        text += std::to_string(label.portrait);
        text += kRecord;
    }
    return Text(std::move(text));
}

// How a card looks, as the 3D window draws it (sizes, colours, the label's rows): the viewer
// draws with these and no values of its own.
EMSCRIPTEN_KEEPALIVE const char* velkaro_card_look() {
    static const std::string look = CardLookJson();
    return look.c_str();
}

// 1 black background, 2 white; plus 4 when labels are see-through, 8 for the half-turned type.
EMSCRIPTEN_KEEPALIVE int velkaro_look() {
    return (g_scene.WhiteBackground() ? 2 : 1) | (g_scene.SeeThrough() ? 4 : 0) |
           (g_scene.HalfTurned() ? 8 : 0);
}

EMSCRIPTEN_KEEPALIVE const char* velkaro_loop_message() {
    return Text(g_scene.LoopMessage());
}

EMSCRIPTEN_KEEPALIVE void velkaro_resize(int width, int height) {
    g_scene.Resize(width, height);
}

EMSCRIPTEN_KEEPALIVE int velkaro_step(double nowMs) {
    return g_scene.Step(nowMs) ? 1 : 0;
}

// The view-projection matrix (16 floats), the eye in the tree frame (3 floats) and the
// pixels a unit covers at depth 1.
EMSCRIPTEN_KEEPALIVE const float* velkaro_camera() {
    static float values[20];
    const auto matrix = g_scene.ViewProjection();
    const auto eye = g_scene.EyeInTree();
    std::memcpy(values, matrix.data(), sizeof(float) * 16);
    std::memcpy(values + 16, eye.data(), sizeof(float) * 3);
    values[19] = g_scene.PixelsPerUnit();
    return values;
}

// A motion of CameraMotion's order (0 RotateUp ... 9 ZoomOut) on or off.
EMSCRIPTEN_KEEPALIVE void velkaro_motion(int motion, int on) {
    if (motion >= 0 && motion <= static_cast<int>(CameraMotion::ZoomOut)) {
        g_scene.SetMotion(MotionOf(motion), on != 0);
    }
}

// A motion's key went down (`repeat` for the keyboard's auto-repeat) or up.
EMSCRIPTEN_KEEPALIVE void velkaro_key(int motion, int down, int repeat) {
    if (motion >= 0 && motion <= static_cast<int>(CameraMotion::ZoomOut)) {
        g_scene.Key(MotionOf(motion), down != 0, repeat != 0);
    }
}

// 10 home, 11 side, 12 top, 13 front.
EMSCRIPTEN_KEEPALIVE void velkaro_preset(int view) {
    if (view >= static_cast<int>(CameraMotion::HomeView) &&
        view <= static_cast<int>(CameraMotion::FrontView)) {
        g_scene.Preset(MotionOf(view));
    }
}

EMSCRIPTEN_KEEPALIVE void velkaro_fit() {
    g_scene.FitToView();
}

EMSCRIPTEN_KEEPALIVE void velkaro_zoom(int x, int y, float steps) {
    g_scene.ZoomTowards(x, y, steps);
}

EMSCRIPTEN_KEEPALIVE void velkaro_mouse_down(int x, int y) {
    g_scene.MouseDown(x, y);
}

EMSCRIPTEN_KEEPALIVE void velkaro_mouse_up() {
    g_scene.MouseUp();
}

EMSCRIPTEN_KEEPALIVE void velkaro_mouse_move(int x, int y) {
    g_scene.MouseMove(x, y);
}

EMSCRIPTEN_KEEPALIVE int velkaro_card_at(int x, int y) {
    const auto card = g_scene.CardAt(x, y);
    return card ? static_cast<int>(*card) : -1;
}

EMSCRIPTEN_KEEPALIVE void velkaro_select(int card) {
    g_scene.Select(card < 0 ? std::nullopt : std::optional<std::size_t>(card));
}

EMSCRIPTEN_KEEPALIVE int velkaro_selected() {
    const auto card = g_scene.Selected();
    return card ? static_cast<int>(*card) : -1;
}

// The starting person's cards, as "card card ..." text.
EMSCRIPTEN_KEEPALIVE const char* velkaro_start_cards() {
    std::string cards;
    for (const std::size_t card : g_scene.StartCards()) {
        cards += std::to_string(card) + " ";
    }
    return Text(cards);
}

EMSCRIPTEN_KEEPALIVE int velkaro_fly_to(int card) {
    return card >= 0 && g_scene.FlyTo(static_cast<std::size_t>(card)) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE const char* velkaro_card_name(int card) {
    return Text(card < 0 ? std::string() : g_scene.CardName(static_cast<std::size_t>(card)));
}

// The page's portraits: how many, and each one's bytes (a JPEG or WebP picture).
EMSCRIPTEN_KEEPALIVE int velkaro_portrait_count() {
    return static_cast<int>(g_scene.Portraits().size());
}

EMSCRIPTEN_KEEPALIVE const char* velkaro_portrait_data(int portrait) {
    return g_scene.Portraits().at(static_cast<std::size_t>(portrait)).image.data();
}

EMSCRIPTEN_KEEPALIVE int velkaro_portrait_size(int portrait) {
    return static_cast<int>(
        g_scene.Portraits().at(static_cast<std::size_t>(portrait)).image.size());
}

// What the page tells of the card's person, a fact a line ("" for nothing).
EMSCRIPTEN_KEEPALIVE const char* velkaro_card_facts(int card) {
    return Text(card < 0 ? std::string() : g_scene.CardFacts(static_cast<std::size_t>(card)));
}

EMSCRIPTEN_KEEPALIVE const char* velkaro_find(const char* query, int most) {
    return Text(g_scene.Find(query, static_cast<std::size_t>(most)));
}

EMSCRIPTEN_KEEPALIVE const char* velkaro_relationship(int a, int b, const char* language) {
    if (a < 0 || b < 0) {
        return Text("");
    }
    return Text(
        g_scene.Relationship(static_cast<std::size_t>(a), static_cast<std::size_t>(b), language));
}

}  // extern "C"
