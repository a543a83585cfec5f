// The bloodline graph: ancestors of the pedigree side and the descendants of each, in one.
#include "layout/graph_layout.h"
#include "layout/placement.h"

bool CGraphLayout::OnPedigreeSide(std::string_view sex) const {
    const bool female = sex == "F";
    return m_document.m_settings.m_nPedigree == kPedigreeMaternal ? female : !female;
}

void CGraphLayout::QueueFamilies(const Placement& spec, const CPerson& person) {
    for (const std::int32_t family : person.m_spouseFamily) {
        if (family != 0) {
            Placement item = spec;
            item.family = family;
            m_descendantQueue.push_back(item);
        }
    }
}

void CGraphLayout::LayoutBloodline() {
    BeginRun();
    C3DFilterDialogValue& settings = m_document.m_settings;
    const std::int32_t start = StartPersonNumber(settings.m_strStartPerson);
    const CPerson* startPerson = FindPerson(start);
    if (!startPerson) {
        return;
    }
    m_spouses.Rebuild(m_persons);
    FindLoops();
    m_families.Rebuild(m_persons);

    std::int32_t family = startPerson->m_childFamily;
    Placement root = PersonPlacementAt(start, 0, settings.m_nGenerationsAbove > 0 ? 1.0f : 0.0f, 0);
    root.family = family;
    root.family2 = family;
    root.xSide = 1.0f;
    root.zSide = -1.0f;
    root.line = Extend(-1, start);
    if (family == 0) {
        if (settings.m_nGenerationsBelow <= 0) {
            if (PlacePerson(root, kNoLine, root)) {
                PlaceSpouses(root);
            }
            return;
        }
        // No parents in the file: count from the person's own first marriage.
        settings.m_nGenerationsBelow -= 1;
        settings.m_nGenerationsAbove += 1;
        family = startPerson->m_spouseFamily[0];
        if (family == 0) {
            return;
        }
        root.family = family;
        root.family2 = family;
    }
    m_ancestorQueue.push_back(root);
    m_descendantQueue.push_back(root);
    DescendantStep();

    const int above = settings.m_nGenerationsAbove;
    const int below = settings.m_nGenerationsBelow;
    int descendantPhases = 0;
    for (int passes = 0; (descendantPhases < below || passes < above) && !m_cut; ++passes) {
        for (int step = 0; step < below + passes && !m_descendantQueue.empty() && !m_cut; ++step) {
            DescendantStep();
        }
        descendantPhases = below;
        m_descendantQueue.clear();
        if (passes >= above) {
            continue;
        }
        for (std::size_t items = m_ancestorQueue.size(); items > 0 && !m_cut; --items) {
            descendantPhases = 0;
            Placement item = m_ancestorQueue.front();
            m_ancestorQueue.pop_front();
            if (passes == 0) {
                item.zSide = -1.0f;
            }
            PlaceParentSide(item, FirstSideLetter());
            const Placement firstSide = item;
            if (passes == 0) {
                item.zSide = 1.0f;
            }
            if (const std::optional<SpouseEntry> second =
                    m_spouses.Find(item.family2, SecondSideLetter())) {
                item.z = PlaneForFamily(item, second->m_nParentFamily);
                PlaceParentSide(item, SecondSideLetter());
                AddRelationship(item, CGraphRelationship::kMarriage, firstSide);
            }
            for (std::size_t siblings = m_siblingQueue.size(); siblings > 0 && !m_cut; --siblings) {
                const Placement sibling = m_siblingQueue.front();
                m_siblingQueue.pop_front();
                const CPerson* person = FindPerson(sibling.person);
                if (person && person->m_gender == FirstSideLetter() &&
                    !RepeatsOnLine(sibling.line, sibling.person)) {
                    Placement line = sibling;
                    line.line = Extend(sibling.line, sibling.person);
                    QueueFamilies(line, *person);
                    descendantPhases = 0;
                }
                PlaceSpouses(sibling);
            }
        }
    }
}

void CGraphLayout::DescendantStep() {
    const auto above = static_cast<float>(m_document.m_settings.m_nGenerationsAbove);
    for (std::size_t items = m_descendantQueue.size(); items > 0 && !m_cut; --items) {
        const Placement item = m_descendantQueue.front();
        m_descendantQueue.pop_front();
        if (!m_families.IsFamilyIndex(item.family)) {
            continue;  // no children
        }
        Placement row = item;
        row.y = item.y - 1;
        const int children = m_families.Children(item.family);
        row.x = ReserveRow(row, children);
        const char firstKind = above > row.y ? CGraphRelationship::kChild : kNoLine;
        for (int k = 0; k < children && !m_cut; ++k) {
            Placement child = PersonPlacementAt(m_families.Child(item.family, k).m_nPerson,
                                                row.x + static_cast<float>(k), row.y, item.z);
            child.xSide = item.xSide;
            child.zSide = item.zSide;
            const bool repeats = RepeatsOnLine(item.line, child.person);
            child.line = Extend(item.line, child.person);
            const CPerson* person = FindPerson(child.person);
            if (person && OnPedigreeSide(person->m_gender) && person->m_spouseFamily[0] != 0 &&
                !repeats) {
                QueueFamilies(child, *person);
            }
            const bool placed =
                k == 0 ? PlacePerson(child, firstKind, item)
                       : PlacePerson(child, CGraphRelationship::kSibling,
                                     PlacementAt(row.x + static_cast<float>(k) - 1, row.y, item.z));
            if (!placed) {
                return;
            }
            PlaceSpouses(child);
        }
    }
}

void CGraphLayout::PlaceSpouses(const Placement& spec) {
    const CPerson* person = FindPerson(spec.person);
    if (!person) {
        return;
    }
    const std::string_view spouseLetter = person->m_gender == "M" ? "F" : "M";
    for (const std::int32_t family : person->m_spouseFamily) {
        if (family == 0 || m_cut) {
            return;
        }
        const std::optional<SpouseEntry> spouse = m_spouses.Find(family, spouseLetter);
        if (!spouse) {
            continue;
        }
        Placement place = PersonPlacementAt(spouse->m_nPerson, spec.x, spec.y,
                                            PlaneForFamily(spec, spouse->m_nParentFamily));
        place.xSide = spec.xSide;
        place.zSide = spec.zSide;
        if (!PlacePerson(place, CGraphRelationship::kMarriage, spec)) {
            return;
        }
        if (OnPedigreeSide(spouseLetter) && !RepeatsOnLine(spec.line, place.person)) {
            place.family = family;
            place.family2 = -1;
            place.line = Extend(spec.line, place.person);
            m_descendantQueue.push_back(place);
        }
    }
}

float CGraphLayout::PlaneForFamily(const Placement& spec, std::int32_t family) {
    const auto handOut = [&] {
        return spec.zSide < 0 ? (m_husbandPlane -= 1) : (m_wifePlane += 1);
    };
    // Family 0, and numbers that are no family of the table, get a plane of their own.
    if (family == 0 || !m_families.IsFamilyIndex(family)) {
        return handOut();
    }
    const float plane = m_families.Plane(family);
    if (plane < CFamilyTables::kUnsetPlane) {
        return plane;
    }
    const float given = handOut();
    m_families.SetPlane(family, given);
    return given;
}

void CGraphLayout::PlaceParentSide(const Placement& spec, std::string_view letter) {
    const std::optional<SpouseEntry> parent = m_spouses.Find(spec.family2, letter);
    if (!parent) {
        PlacePerson(PersonPlacementAt(-1, spec.x, spec.y, spec.z), kNoLine, spec);
        return;
    }
    const std::int32_t parents = parent->m_nParentFamily;
    const int count = m_families.Children(parents);
    int index = -1;
    for (int k = 0; k < count; ++k) {
        if (m_families.Child(parents, k).m_nPerson == parent->m_nPerson) {
            index = k;
            break;
        }
    }
    // No brothers and sisters to show, or a file that leaves the parent out of its own
    // parents' children: the parent alone.
    if (index < 0) {
        PlacePerson(PersonPlacementAt(parent->m_nPerson, spec.x, spec.y, spec.z), kNoLine, spec);
        return;
    }
    const auto sibling = [&](int k, float x, float xSide) {
        const CChildEntry& child = m_families.Child(parents, k);
        Placement place = PersonPlacementAt(child.m_nPerson, x, spec.y, spec.z);
        place.family = child.m_nFirstFamily;
        place.xSide = xSide;
        place.zSide = spec.zSide;
        place.line = spec.line;
        return place;
    };
    // Older side, going left from the parent.
    for (int t = 0; t < index; ++t) {
        const Placement place = sibling(index - t, spec.x - static_cast<float>(t), -1.0f);
        if (!PlacePerson(place, CGraphRelationship::kSibling,
                         PlacementAt(spec.x - static_cast<float>(t) - 1, spec.y, spec.z))) {
            return;
        }
        if (t > 0) {
            m_siblingQueue.push_back(place);
        }
    }
    // The eldest carries the line up to its parents' family, which the next pass places.
    const Placement eldest = sibling(0, spec.x - static_cast<float>(index), 1.0f);
    const auto above = static_cast<float>(m_document.m_settings.m_nGenerationsAbove);
    bool placed = false;
    if (above > spec.y) {
        placed = PlacePerson(eldest, CGraphRelationship::kChild,
                             PlacementAt(spec.x - static_cast<float>(index), spec.y + 1, spec.z));
        if (placed && !RepeatsOnLine(spec.line, parent->m_nPerson)) {
            Placement item = PlacementAt(spec.x - static_cast<float>(index), spec.y + 1, spec.z);
            item.family = spec.family;
            item.family2 = parents;
            item.person = spec.person;
            item.xSide = spec.xSide;
            item.zSide = spec.zSide;
            item.line = Extend(spec.line, parent->m_nPerson);
            m_ancestorQueue.push_back(item);
        }
    } else {
        placed = PlacePerson(eldest, kNoLine, eldest);
    }
    if (!placed) {
        return;
    }
    if (index != 0) {
        m_siblingQueue.push_back(eldest);
    }
    Placement row = PlacementAt(spec.x - static_cast<float>(index), spec.y, spec.z);
    row.xSide = 1.0f;
    ReserveRow(row, count);
    // Younger side, going right from the parent.
    for (int j = index + 1; j < count; ++j) {
        const float x = spec.x + static_cast<float>(j - index);
        const Placement place = sibling(j, x, spec.xSide);
        if (!PlacePerson(place, CGraphRelationship::kSibling, PlacementAt(x - 1, spec.y, spec.z))) {
            return;
        }
        m_siblingQueue.push_back(place);
    }
}
