// The descendant graph: children below, each marriage in a plane of its own.
#include "layout/graph_layout.h"
#include "layout/placement.h"

// Walks breadth first, one generation a pass. The queue holds persons whose families are still to
// be placed; a family adds its spouse in a new plane and a row of children, who are queued for the
// next pass.
void GraphLayout::LayoutDescendants() {
    BeginRun();
    const C3DFilterDialogValue& settings = m_graph.settings;
    const std::int32_t start = m_graph.startPerson;
    if (!FindPerson(start)) {
        return;
    }
    m_spouses.Rebuild(m_persons);
    // The loop search reads parents from the spouse table just rebuilt, and Extend below reads its
    // result, so this order must stay.
    FindLoops();
    for (const CPerson& person : m_persons) {
        if (person.m_number == start) {
            Placement first = PersonPlacementAt(start, 0, 0, 0);
            first.line = Extend(-1, start);
            m_descendantQueue.push_back(first);
        }
    }
    m_families.Rebuild(m_persons);
    const Placement origin = PersonPlacementAt(start, 0, 0, 0);
    PlacePerson(origin, kNoLine, origin);

    const bool paternal = settings.m_nPedigree != kPedigreeMaternal;
    float childY = 0;
    for (int generation = 0; generation < settings.m_nGenerationsBelow && !m_graph.cut;
         ++generation) {
        childY -= 1;
        // The count is taken before the pass, so children pushed during it wait for the next one.
        for (std::size_t items = m_descendantQueue.size(); items > 0 && !m_graph.cut; --items) {
            const Placement item = m_descendantQueue.front();
            m_descendantQueue.pop_front();
            const CPerson* parent = FindPerson(item.person);
            if (!parent) {
                continue;  // "Unknown Person" has no families
            }
            const bool male = parent->m_gender == "M";
            for (const std::int32_t family : parent->m_spouseFamily) {
                if (family == 0 || m_graph.cut) {
                    break;
                }
                float spouseZ = 0;
                std::optional<SpouseEntry> spouse;
                if (male) {
                    spouse = m_spouses.Find(family, "F");
                    // The plane moves on even when no wife is recorded or she is shown elsewhere:
                    // wives' planes are 1, 2, 3, and husbands' -1, -2.
                    spouseZ = m_wifePlane += 1;
                } else {
                    spouse = m_spouses.Find(family, "M");
                    spouseZ = m_husbandPlane -= 1;
                }
                const Placement spousePlace =
                    PersonPlacementAt(spouse ? spouse->m_nPerson : -1, item.x, item.y, spouseZ);
                // A spouse shown elsewhere: the children hang under this parent.
                const bool spouseElsewhere = spouse && SkipRepeat(spouse->m_nPerson, item);
                // A failed placing means the graph is full, and `cut` then ends the outer loops.
                if (!spouseElsewhere &&
                    !PlacePerson(spousePlace, CGraphRelationship::kMarriage, item)) {
                    break;
                }
                const Placement& childParent = spouseElsewhere ? item : spousePlace;
                // Children stand in the father's plane on a paternal graph and in the mother's on
                // a maternal one, so a mother on a paternal graph puts them at her husband's
                // spouseZ. With the spouse elsewhere they stay in the parent's plane.
                const float childZ = (paternal == male || spouseElsewhere) ? item.z : spouseZ;
                if (!m_families.IsFamilyIndex(family)) {
                    continue;
                }
                const std::vector<std::int32_t> children = ChildrenToPlace(family, childParent);
                Placement row = PlacementAt(item.x, childY, childZ);
                row.xSide = 1.0f;
                // Children already shown are gone from the list by now, so the row keeps no gaps
                // for them.
                const float x0 = ReserveRow(row, static_cast<int>(children.size()));
                for (std::size_t k = 0; k < children.size(); ++k) {
                    Placement child =
                        PersonPlacementAt(children[k], x0 + static_cast<float>(k), childY, childZ);
                    child.xSide = 1.0f;
                    // The first child is joined to the parent, the others to the sibling one unit
                    // to the left.
                    const bool placed =
                        k == 0 ? PlacePerson(child, CGraphRelationship::kChild, childParent)
                               : PlacePerson(
                                     child, CGraphRelationship::kSibling,
                                     PlacementAt(x0 + static_cast<float>(k) - 1, childY, childZ));
                    if (!placed) {
                        break;
                    }
                    // A child met again on their own line keeps this card but is not queued, which
                    // ends the walk round a loop.
                    if (!RepeatsOnLine(item.line, child.person)) {
                        child.line = Extend(item.line, child.person);
                        m_descendantQueue.push_back(child);
                    }
                }
            }
        }
    }
}
