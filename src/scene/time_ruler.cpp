/*
 * Draws a ruler of years in a 3D graph and keeps it readable as the camera moves. Build makes the
 * rods and year labels once, under three frames: the planes, the ruler and the labels. Follow then
 * works in the tree's own axes: it sets the ruler at the graph's side or the view's left edge,
 * shows or hides detail by how many pixels a year takes, and lays out the labels. Build has to
 * come first, since Follow does nothing without its frames, and Follow's result tells whether
 * anything changed.
 */
#include "scene/time_ruler.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "rm/pick.h"
#include "rm/qt_image.h"
#include "scene/label_image.h"

namespace {

// A label's texture: the year in 18-pixel digits.
constexpr int kLabelTexWidth = 64;
// Follow shapes the labels by the same 64 to 24 proportion, so the digits are not stretched.
constexpr int kLabelTexHeight = 24;
// The view's left edge, as a share of its width but room for the years at least: where the
// ruler stands inside a wide graph.
constexpr float kEdgeShare = 0.05f;
// The share wins only in views wider than 1920 pixels: 1000 pixels give 50, so 96 is used, while
// 2560 give 128.
constexpr float kEdgePixels = 96;

QColor ToQColor(rm::Color c) {
    return QColor::fromRgbF(c.red, c.green, c.blue);
}

// The ground is filled with the very colour Build then declares transparent, so only the digits
// remain. They are set to the right because the label's right end is what meets the tick.
QImage DrawYearLabel(int year, rm::Color text, bool white) {
    QImage image(kLabelTexWidth, kLabelTexHeight, QImage::Format_ARGB32);
    image.fill(white ? Qt::white : Qt::black);
    QPainter painter(&image);
    const QString digits = QString::number(year);
    QFont font = LabelFont(digits);
    font.setPixelSize(18);
    painter.setFont(font);
    painter.setPen(ToQColor(text));
    painter.drawText(QRect(0, 0, kLabelTexWidth - 2, kLabelTexHeight),
                     Qt::AlignRight | Qt::AlignVCenter, digits);
    return image;
}

}  // namespace

// Makes one rod as a frame of its own under `parent`, with the mesh that fits its direction
// stretched to length. A failure is reported here, so Build just passes the false on.
bool TimeRuler::MakeRod(rm::Root& root, rm::Frame& parent, const Meshes& meshes,
                        const TimeRulerRod& rod) {
    rm::Frame* frame = nullptr;
    if (const rm::Result r = root.CreateFrame(parent, frame); rm::Failed(r)) {
        m_report("Create ruler frame failed with ", r);
        return false;
    }
    rm::MeshBuilder& builder = rod.mesh == TimeRulerRod::Mesh::Upright  ? meshes.upright
                               : rod.mesh == TimeRulerRod::Mesh::AlongX ? meshes.alongX
                                                                        : meshes.alongZ;
    std::shared_ptr<rm::Mesh> mesh;
    if (const rm::Result r = builder.CreateMesh(mesh); rm::Failed(r)) {
        m_report("Create ruler mesh failed with ", r);
        return false;
    }
    for (std::size_t group = 0; group < mesh->Groups().size(); ++group) {
        mesh->SetGroupColor(static_cast<int>(group), rod.colour);
    }
    // Far away a line a pixel wide, as the graph's lines.
    mesh->SetLineWhenThin(true);
    if (const rm::Result r = mesh->Scale(rod.scale.x, rod.scale.y, rod.scale.z); rm::Failed(r)) {
        m_report("Scale ruler mesh failed with ", r);
        return false;
    }
    if (const rm::Result r = frame->SetPosition(&parent, rod.at.x, rod.at.y, rod.at.z);
        rm::Failed(r)) {
        m_report("Set ruler position failed with ", r);
        return false;
    }
    if (const rm::Result r = frame->AddVisual(mesh); rm::Failed(r)) {
        m_report("Add ruler visual failed with ", r);
        return false;
    }
    // Only rods that come and go with the detail are remembered; the others stay on for good. The
    // true records that the visual is already on its frame.
    if (rod.shows == TimeRulerRod::Shows::WithDecades) {
        m_decadeParts.push_back({frame, mesh, true});
    } else if (rod.shows == TimeRulerRod::Shows::WithQuarters) {
        m_quarterParts.push_back({frame, mesh, true});
    }
    return true;
}

// Tells whether the part was switched. The first test keeps a visual from being added twice or
// taken off when it is not there.
bool TimeRuler::SetShown(Shown& part, bool on) {
    if (part.on == on || !part.frame) {
        return false;
    }
    part.on = on;
    const rm::Result r =
        on ? part.frame->AddVisual(part.visual) : part.frame->DeleteVisual(part.visual.get());
    if (rm::Failed(r) && m_report) {
        m_report("Ruler detail failed with ", r);
    }
    return true;
}

bool TimeRuler::Build(rm::Root& root, rm::Frame& scene, const std::vector<TimeMark>& marks,
                      const SceneExtent& extent, float unitHeight, bool halfTurned, bool white,
                      const Meshes& meshes, const Report& report) {
    // Kept because SetShown may have to report long after Build has returned.
    m_report = report;
    m_extent = extent;
    m_unitHeight = unitHeight;
    m_halfTurned = halfTurned;
    // With no marks no frame is made, and that counts as success.
    if (marks.empty()) {
        return true;
    }
    const TimeRulerLook look = TimeRulerLookFor(white);
    // The frames hang on the scene, not on the tree, so they do not turn with the graph by
    // themselves: Follow copies the tree's transform to them.
    for (rm::Frame** frame : {&m_planes, &m_ruler, &m_labelFrame}) {
        if (const rm::Result r = root.CreateFrame(scene, *frame); rm::Failed(r)) {
            report("Create ruler frame failed with ", r);
            return false;
        }
        (*frame)->SetMovesOften(true);
    }
    // The marks have to come from the highest to the lowest: Follow clamps heights between these
    // two.
    m_high = marks.front().height * unitHeight;
    m_low = marks.back().height * unitHeight;
    const TimeRulerRods rods = MakeTimeRulerRods(marks, extent, unitHeight, halfTurned, white);
    for (const TimeRulerRod& rod : rods.ruler) {
        if (!MakeRod(root, *m_ruler, meshes, rod)) {
            return false;
        }
    }
    for (const TimeRulerRod& rod : rods.planes) {
        if (!MakeRod(root, *m_planes, meshes, rod)) {
            return false;
        }
    }
    for (const TimeMark& mark : marks) {
        // A mark that is not a decade gets no label. The century flag is kept so that century
        // years can stay when the other decades are hidden.
        if (mark.decade) {
            Label label;
            label.year = mark.year;
            label.century = mark.century;
            label.height = mark.height * unitHeight;
            const QImage image = DrawYearLabel(mark.year, look.ruler, white);
            if (const rm::Result r = root.CreateTexture(image.width(), image.height(),
                                                        rm::PixelsFromImage(image), label.texture);
                rm::Failed(r)) {
                report("Create ruler label failed with ", r);
                return false;
            }
            if (const rm::Result r = label.texture->SetDecalTransparency(true); rm::Failed(r)) {
                report("Set ruler label transparency failed with ", r);
                return false;
            }
            // Has to match the ground DrawYearLabel filled in, or each year would stand on a solid
            // box.
            if (const rm::Result r =
                    label.texture->SetDecalTransparentColor(white ? 0xFFFFFF : 0x000000);
                rm::Failed(r)) {
                report("Set ruler label transparency failed with ", r);
                return false;
            }
            rm::Frame* frame = nullptr;
            if (const rm::Result r = root.CreateFrame(*m_labelFrame, frame); rm::Failed(r)) {
                report("Create ruler frame failed with ", r);
                return false;
            }
            if (const rm::Result r = frame->AddVisual(label.texture); rm::Failed(r)) {
                report("Add ruler visual failed with ", r);
                return false;
            }
            label.shown = Shown{frame, label.texture, true};
            m_labels.push_back(std::move(label));
        }
    }
    // Makes the next Follow place the ruler and apply the detail whatever the older values were.
    m_placed = false;
    return true;
}

bool TimeRuler::Follow(const rm::Frame& tree, const rm::Matrix& cameraWorld,
                       const ViewVolume& view) {
    if (!m_planes) {
        return false;
    }
    // Taken before m_placed is set further down, as the detail steps below still need to know it.
    const bool first = !m_placed;
    bool changed = false;
    const bool treeMoved = !(m_planes->Transform() == tree.Transform());
    if (treeMoved) {
        m_planes->AddTransform(rm::Combine::Replace, tree.Transform());
        m_labelFrame->AddTransform(rm::Combine::Replace, tree.Transform());
        changed = true;
    }
    // From here on the camera is expressed in the tree's frame, where the marks and the extent are
    // upright and unturned. Its rows give right, up and ahead, its translation the eye.
    const rm::Matrix toTree = tree.WorldTransform().RigidInverse();
    const rm::Matrix camera = cameraWorld * toTree;
    const rm::Vector eye = camera.TranslationPart();
    const rm::Vector ahead = camera.Row(2);
    const rm::Vector right = camera.Row(0);
    // A half-turned graph is seen along x and spreads along z, any other the reverse. These two
    // helpers let the rest be written once for both.
    const auto depthOf = [&](rm::Vector v) { return m_halfTurned ? v.x : v.z; };
    const auto acrossOf = [&](rm::Vector v) { return m_halfTurned ? v.z : v.x; };
    const float acrossLow = (m_halfTurned ? m_extent.minZ : m_extent.minX) - kTimeRulerSide;
    const float acrossHigh = (m_halfTurned ? m_extent.maxZ : m_extent.maxX) + kTimeRulerSide;
    // Just before the plane of the starting person's blood relatives (depth 0: marriages may
    // reach hundreds of units beyond it), on the camera's side; never in the camera's face.
    float depth = depthOf(eye) <= 0 ? -kTimeRulerMargin : kTimeRulerMargin;
    // When the eye is within two front distances of that plane, the ruler moves to two front
    // distances from the eye, on the side the camera looks towards: with a front of 1 and the eye
    // at depth e, to e + 2 or e - 2.
    if (std::fabs(depth - depthOf(eye)) < 2 * view.front) {
        depth = depthOf(eye) + (depthOf(ahead) < 0 ? -2 : 2) * view.front;
    }
    // The graph's side, or the view's left edge where that is inside the graph.
    const rm::Ray edge = rm::TransformRay(
        rm::RayThroughPixel(cameraWorld, view.front, view.field, view.width, view.height,
                            std::max(kEdgeShare * static_cast<float>(view.width), kEdgePixels),
                            static_cast<float>(view.height) / 2),
        toTree);
    // These stand when the edge ray runs along the plane or meets it behind the camera: the
    // graph's low side and the middle of the years.
    float across = acrossLow;
    float height = (m_low + m_high) / 2;
    const float towards = depthOf(edge.direction);
    if (std::fabs(towards) > 1e-6f) {
        const float t = (depth - depthOf(edge.origin)) / towards;
        if (t > 0) {
            const rm::Vector hit = edge.origin + edge.direction * t;
            across = std::clamp(acrossOf(hit), acrossLow, acrossHigh);
            height = std::clamp(hit.y, m_low, m_high);
        }
    }
    // Seen from behind, the view's right points to lower values across, so the ruler is turned
    // half round to keep its years on the left.
    const bool flipped = acrossOf(right) < 0;
    const bool moved = !m_placed || across != m_across || depth != m_depth || flipped != m_flipped;
    if (moved || treeMoved) {
        m_placed = true;
        m_across = across;
        m_depth = depth;
        m_flipped = flipped;
        // The ruler's x runs along the graph's across axis, towards the view's right; its ticks
        // and years point the other way.
        const float turn = (m_halfTurned ? -std::numbers::pi_v<float> / 2 : 0.0f) +
                           (flipped ? std::numbers::pi_v<float> : 0.0f);
        m_place = turn != 0 ? rm::Matrix::Rotation({0, 1, 0}, turn) : rm::Matrix();
        m_place.SetTranslationPart(m_halfTurned ? rm::Vector{depth, 0, across}
                                                : rm::Vector{across, 0, depth});
        // The ruler's own place applies first, then the tree's transform. The planes take the
        // tree's transform alone, as they do not slide with the view.
        m_ruler->AddTransform(rm::Combine::Replace, m_place * tree.Transform());
        changed = true;
    }
    // How far the ruler is, along the view, and so how many pixels a year takes there.
    const rm::Vector at =
        m_halfTurned ? rm::Vector{depth, height, across} : rm::Vector{across, height, depth};
    // Never less than the front distance, so the division below cannot meet zero or a negative
    // depth.
    const float distance = std::max(rm::Dot(at - eye, ahead), view.front);
    const float longer = static_cast<float>(std::max(view.width, view.height));
    // Pixels one scene unit takes at distance 1. With 1600 pixels, a front of 1 and a field of 0.5
    // that is 1600, and so 160 at distance 10.
    const float pixelsAtOne = longer * view.front / (2 * view.field);
    const float yearPixels = pixelsAtOne / distance * m_unitHeight / kYearsPerUnit;
    const TimeRulerDetail detail = TimeRulerDetailFor(yearPixels);
    // The first pass goes through the parts even if the detail equals the stored one, because
    // Build leaves every part switched on.
    if (detail.decades != m_detail.decades || first) {
        for (Shown& tick : m_decadeParts) {
            // SetShown stands before the ||: the other way round, the first change would
            // short-circuit the calls for all later parts.
            changed = SetShown(tick, detail.decades) || changed;
        }
    }
    if (detail.quarters != m_detail.quarters || first) {
        for (Shown& part : m_quarterParts) {
            changed = SetShown(part, detail.quarters) || changed;
        }
    }
    for (Label& label : m_labels) {
        changed =
            SetShown(label.shown, label.century ? detail.centuryLabels : detail.decades) || changed;
    }
    // The labels are drawn just past the front plane, each where its tick is seen from the
    // camera and as large as a label of `labelPixels` there: nothing of the graph hides them,
    // and every one keeps its size on the screen wherever its tick is.
    const float near = 1.5f * view.front;
    // The height that covers `labelPixels` at the labels' distance: 24 pixels with near at 1.5 and
    // 1600 pixels at one give 0.0225 units, and a width of 0.06.
    const float labelHeight = detail.labelPixels * near / pixelsAtOne;
    const float labelWidth = labelHeight * kLabelTexWidth / kLabelTexHeight;
    const rm::Vector up = camera.Row(1);
    if (labelHeight > 0) {
        for (Label& label : m_labels) {
            if (!label.shown.on) {
                continue;
            }
            // The label's point beside the ruler at its year's height, carried by m_place into the
            // tree's frame, where the eye is too.
            const rm::Vector tick =
                m_place.TransformPoint({kTimeRulerLabelOffset, label.height, 0});
            // Pulling the point towards the eye along its line of sight leaves it at the same spot
            // on the screen. A tick 30 deep with near at 1.5 is drawn at 0.05 of the way; one
            // nearer than that stays where it is.
            const float depthOfTick = rm::Dot(tick - eye, ahead);
            const float toward = depthOfTick > near ? near / depthOfTick : 1.0f;
            // The label's right end at the tick's, its middle at the tick's height.
            const rm::Vector at =
                eye + (tick - eye) * toward - right * labelWidth + up * (labelHeight / 2);
            label.texture->SetDecalSize(labelWidth, labelHeight);
            label.shown.frame->SetPosition(m_labelFrame, at.x, at.y, at.z);
        }
        // Label places hang on the camera, so while labels have a size each call counts as a
        // change, even if the ruler itself stood still.
        changed = true;
    }
    m_detail = detail;
    return changed;
}

// The years switched on by the last Follow, in the order of the marks; before any Follow, every
// labelled year.
std::vector<int> TimeRuler::ShownLabels() const {
    std::vector<int> years;
    for (const Label& label : m_labels) {
        if (label.shown.on) {
            years.push_back(label.year);
        }
    }
    return years;
}
