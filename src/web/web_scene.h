// The web page's graph: everything its viewer does that is not drawing. The page's family is
// laid out, the cards and lines placed and the camera moved with the 3D window's own code
// (layouts, scene arithmetic, the camera navigator and its frames), so that the page shows
// and moves as the window does; the page's script draws what this hands it with WebGL.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kinship/family_links.h"
#include "navigation/camera_navigator.h"
#include "navigation/view_placing.h"
#include "publish/published_graph.h"
#include "rm/frame.h"

class WebScene {
public:
    // Reads the page's data and lays its graph out.
    Outcome<> Load(std::string_view pageData);

    // The cards: x, y, z in the tree frame and the label, four floats a card.
    const std::vector<float>& Cards() const { return m_cards; }
    std::size_t CardCount() const { return m_cards.size() / 4; }
    std::int32_t CardPerson(std::size_t card) const { return m_cardPersons.at(card); }
    // The labels' lines: first name, last name, dates; the sex letter; the starting person's.
    struct Label {
        std::string lines[3];
        std::string sex;
        bool start = false;
        int portrait = -1;  // the page's portrait it shows beside the lines, or none
    };
    const std::vector<Label>& Labels() const { return m_labels; }
    // The lines: a row-vector matrix in the tree frame (16 floats) that takes the line's
    // mesh (0 child, 1 marriage, 2 sibling) there, then red, green, blue and the mesh: 20
    // floats a line.
    const std::vector<float>& Lines() const { return m_lines; }
    // A graph in time: the ruler's labels, five floats each (x, y, z in the tree frame where
    // the label's left middle goes, the year, 1 for a century), and their colour.
    const std::vector<float>& RulerLabels() const { return m_rulerLabels; }
    const std::array<float, 3>& RulerColour() const { return m_rulerColour; }
    bool WhiteBackground() const { return m_page.settings.m_nBackground != 0; }
    bool SeeThrough() const { return m_page.settings.m_nSeeThru != 0; }
    bool HalfTurned() const;
    const std::string& LoopMessage() const { return m_loopMessage; }

    // The canvas's size in device pixels.
    void Resize(int width, int height);
    // The frame's step at `nowMs`: motions, preset views, a flight. True when the picture
    // changed since the last step (draw it).
    bool Step(double nowMs);
    // Tree frame to clip space, row-vector, as the desktop's renderer builds it.
    std::array<float, 16> ViewProjection() const;
    // The camera's position in the tree frame (which labels are near).
    std::array<float, 3> EyeInTree() const;
    // Pixels a unit across the view covers at depth 1 (a unit at depth d covers this / d).
    float PixelsPerUnit() const;

    // A motion on or off at once (a lost focus ends every motion).
    void SetMotion(CameraMotion motion, bool on);
    // The keys of the 3D window: held, each keeps its motion on; tapped, each makes a step
    // (CameraNavigator::KeyDown).
    void Key(CameraMotion motion, bool down, bool repeat);
    void Preset(CameraMotion view);
    bool FitToView();
    void ZoomTowards(int x, int y, float steps);
    void MouseDown(int x, int y);
    void MouseUp();
    void MouseMove(int x, int y);

    std::optional<std::size_t> CardAt(int x, int y) const;
    void Select(std::optional<std::size_t> card);
    std::optional<std::size_t> Selected() const { return m_selected; }
    std::vector<std::size_t> StartCards() const;
    bool FlyTo(std::size_t card);

    // The graph's persons whose names hold every word of `query` (accents or not), each
    // with their first card: "card\tname" lines, at most `most`, then "+N" when N more
    // were found.
    std::string Find(std::string_view query, std::size_t most) const;
    // "A is the second cousin of B; ..." in the language ("en", "de", "fr", "es").
    std::string Relationship(std::size_t cardA, std::size_t cardB, std::string_view language) const;
    // "First Last" of the card's person.
    std::string CardName(std::size_t card) const;
    // The page's portraits (a small picture's bytes each), and what the page tells of a
    // card's person (a fact a line; empty for the Living and where nothing is told).
    const std::vector<PagePortrait>& Portraits() const { return m_page.portraits; }
    std::string CardFacts(std::size_t card) const;

private:
    rm::Vector CardInTree(std::size_t card) const;
    CardPlaces PlacedCards() const;
    ViewVolume View() const;
    CameraRig Rig() const;
    void FollowGraphDepth();
    // The preset views that are on; the home view framed as Fit frames where it would cut off
    // the starting person or most of the graph.
    void PresetStep();
    // The camera where it shows every card (FitToView without ending the opening view).
    bool FitCamera();
    float ZoomOutReach() const;

    PublishedGraph m_page;
    std::unique_ptr<FamilyLinks> m_links;
    std::vector<float> m_cards;
    std::vector<rm::Vector> m_places;  // each card's layout place
    SceneScale m_scale;
    std::vector<std::int32_t> m_cardPersons;
    std::vector<Label> m_labels;
    std::vector<float> m_lines;
    std::vector<float> m_rulerLabels;
    std::array<float, 3> m_rulerColour{};
    std::string m_loopMessage;

    std::unique_ptr<rm::Frame> m_scene;
    rm::Frame* m_camera = nullptr;
    rm::Frame* m_tree = nullptr;
    CameraNavigator m_navigator;
    int m_width = 1;
    int m_height = 1;
    float m_frontClip = 8.0f;
    float m_backClip = 5000.0f;
    float m_field = 0.5f;
    // The planes as the graph's depth moves them (the set-up's when it fits in them).
    float m_front = 8.0f;
    float m_back = 5000.0f;
    float m_viewField = 0.5f;
    // The preset view the page opened with, until the visitor moves the camera.
    std::optional<CameraMotion> m_openingView;
    double m_lastMs = -1;
    bool m_redraw = true;
    std::optional<std::size_t> m_selected;
};
