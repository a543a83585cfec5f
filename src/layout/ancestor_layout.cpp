// The ancestor graphs (half-turned and upright): parents above, each side in its own planes.
#include "layout/graph_layout.h"
#include "layout/placement.h"

// Puts the starting person at the origin and the parents in row 1, then climbs each parent's
// branch in a separate walk. The branches spread to opposite sides of plane 0, so their cards do
// not collide.
void GraphLayout::LayoutAncestors() {
    BeginRun();
    m_spouses.Rebuild(m_persons);
    FindLoops();
    const C3DFilterDialogValue& settings = m_graph.settings;
    const std::int32_t start = m_graph.startPerson;
    const CPerson* startPerson = FindPerson(start);
    if (!startPerson) {
        return;  // no such person: an empty graph
    }
    const Placement origin = PersonPlacementAt(start, 0, 0, 0);
    PlacePerson(origin, kNoLine, origin);
    const std::int32_t startLine = Extend(-1, start);
    const std::int32_t parents = startPerson->m_childFamily;
    if (settings.m_nGenerationsAbove == 0 || parents == 0) {
        return;
    }
    const bool maternal = settings.m_nPedigree == kPedigreeMaternal;
    // Without the maternal pedigree the first branch uses planes 0, -1, -2 and the second 1, 2, 3;
    // with it the signs swap.
    const float firstDirection = maternal ? 1.0f : -1.0f;
    const float secondDirection = -firstDirection;

    // (Only a family loop makes the starting person their own parent.)
    bool firstHere = false;
    const std::optional<SpouseEntry> first = m_spouses.Find(parents, FirstSideLetter());
    if (first && !SkipRepeat(first->m_nPerson, origin)) {
        if (!PlacePerson(PersonPlacementAt(first->m_nPerson, 0, 1, 0), CGraphRelationship::kChild,
                         origin)) {
            return;
        }
        firstHere = true;
        m_ancestorPlane = 0;
        // Row 1 is placed here and the walk begins at row 2, hence the need for more than one
        // generation. A parent already on the line is shown but not climbed, which ends a family
        // loop.
        if (settings.m_nGenerationsAbove > 1 && !RepeatsOnLine(startLine, first->m_nPerson)) {
            WalkAncestorBranch(first->m_nParentFamily, 2, 0, firstDirection,
                               Extend(startLine, first->m_nPerson));
        }
    }
    // The walk returns nothing, so this flag tells whether the graph was cut during the first
    // branch.
    if (m_graph.cut) {
        return;
    }
    // The walk steps the plane before using it, so it must start from the second parent's own
    // plane: from 1, the next second-side parent lands on 2.
    m_ancestorPlane = secondDirection;
    const std::optional<SpouseEntry> second = m_spouses.Find(parents, SecondSideLetter());
    if (second && !SkipRepeat(second->m_nPerson, firstHere ? PlacementAt(0, 1, 0) : origin)) {
        if (!PlacePerson(PersonPlacementAt(second->m_nPerson, 0, 1, secondDirection),
                         CGraphRelationship::kMarriage, PlacementAt(0, 1, 0))) {
            return;
        }
        if (settings.m_nGenerationsAbove > 1 && !RepeatsOnLine(startLine, second->m_nPerson)) {
            WalkAncestorBranch(second->m_nParentFamily, 2, secondDirection, secondDirection,
                               Extend(startLine, second->m_nPerson));
        }
    }
}

// Climbs breadth first. The first-side parent stands in the child's plane, the second-side parent
// in a fresh one further out. From z 0 with zSide -1, the first family takes planes 0 and -1, then
// the first-side parent's family 0 and -2, the other's -1 and -3.
void GraphLayout::WalkAncestorBranch(std::int32_t family, float y, float z, float zSide,
                                     std::int32_t line) {
    const auto above = static_cast<float>(m_graph.settings.m_nGenerationsAbove);
    // Places a parent with its line and queues its own parents' family; false once full.
    const auto placeParent = [&](const SpouseEntry& parent, float parentZ, char kind,
                                 const Placement& lineEnd) {
        // The lambda captures by reference, so y, zSide and line are those of the family the loop
        // is on now.
        const Placement place = PersonPlacementAt(parent.m_nPerson, 0, y, parentZ);
        if (!PlacePerson(place, kind, lineEnd)) {
            return false;
        }
        // With 3 generations above, parents in row 2 are queued (3 > 2) and those in row 3 are
        // not.
        if (above > y && parent.m_nParentFamily != 0 && !RepeatsOnLine(line, parent.m_nPerson)) {
            Placement item = place;
            item.family = parent.m_nParentFamily;
            item.zSide = zSide;
            // Both parents extend the same unchanged line, so neither counts as the other's
            // ancestor.
            item.line = Extend(line, parent.m_nPerson);
            m_descendantQueue.push_back(item);
        }
        return true;
    };
    // The queue is a member that other layouts also fill, and an early return leaves items in it.
    m_descendantQueue.clear();
    for (;;) {
        const Placement child = PlacementAt(0, y - 1, z);
        const std::optional<SpouseEntry> first = m_spouses.Find(family, FirstSideLetter());
        const bool firstElsewhere = first && SkipRepeat(first->m_nPerson, child);
        if (first && !firstElsewhere &&
            !placeParent(*first, z, CGraphRelationship::kChild, child)) {
            return;
        }
        // Advances once per family, even when the second parent is missing or elsewhere, so a
        // plane may stay empty but is not handed out twice.
        m_ancestorPlane += zSide;
        const std::optional<SpouseEntry> second = m_spouses.Find(family, SecondSideLetter());
        if (second &&
            !SkipRepeat(second->m_nPerson, firstElsewhere ? child : PlacementAt(0, y, z))) {
            // A first-side parent shown elsewhere leaves their place to the other parent,
            // under whom the child's line then ends.
            const bool placed =
                firstElsewhere ? placeParent(*second, z, CGraphRelationship::kChild, child)
                               : placeParent(*second, m_ancestorPlane,
                                             CGraphRelationship::kMarriage, PlacementAt(0, y, z));
            if (!placed) {
                return;
            }
        }
        if (m_descendantQueue.empty()) {
            return;
        }
        const Placement next = m_descendantQueue.front();
        m_descendantQueue.pop_front();
        family = next.family;
        // The queued y is the row of the parent who now becomes the child.
        y = next.y + 1;
        z = next.z;
        zSide = next.zSide;
        line = next.line;
    }
}
