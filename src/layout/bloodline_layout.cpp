// The bloodline graph: ancestors of the pedigree side and the descendants of each, in one.
#include "layout/graph_layout.h"
#include "layout/placement.h"

bool GraphLayout::OnPedigreeSide(std::string_view sex) const {
    const bool female = sex == "F";
    return m_graph.settings.m_nPedigree == kPedigreeMaternal ? female : !female;
}

void GraphLayout::QueueFamilies(const Placement& spec, const CPerson& person) {
    for (const std::int32_t family : person.m_spouseFamily) {
        if (family != 0) {
            Placement item = spec;
            item.family = family;
            QueueDescendants(item);
        }
    }
}

void GraphLayout::QueueDescendants(const Placement& item) {
    // With each person once, a family's children are laid out once: a second time would
    // only meet them again.
    if (m_eachPersonOnce && !m_descendantsQueued.insert(item.family).second) {
        return;
    }
    m_descendantQueue.push_back(item);
}

void GraphLayout::CatchUp(std::int32_t person, const Placement& like, bool withSpouses) {
    const CPerson* p = FindPerson(person);
    if (!p) {
        return;
    }
    Placement card = CardPlace(person);
    card.xSide = like.xSide;
    card.zSide = like.zSide;
    if (withSpouses && !m_spousesPlaced[static_cast<std::size_t>(person)]) {
        PlaceSpouses(card);
    }
    if (OnPedigreeSide(p->m_gender)) {
        QueueFamilies(card, *p);
    }
}

void GraphLayout::LayoutBloodline() {
    BeginRun();
    C3DFilterDialogValue& settings = m_graph.settings;
    const std::int32_t start = m_graph.startPerson;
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
    QueueAncestors(root);
    QueueDescendants(root);
    DescendantStep();

    const int above = settings.m_nGenerationsAbove;
    const int below = settings.m_nGenerationsBelow;
    int descendantPhases = 0;
    for (int passes = 0; (descendantPhases < below || passes < above) && !m_graph.cut; ++passes) {
        for (int step = 0; step < below + passes && !m_descendantQueue.empty() && !m_graph.cut;
             ++step) {
            DescendantStep();
        }
        descendantPhases = below;
        m_descendantQueue.clear();
        if (passes >= above) {
            continue;
        }
        for (std::size_t items = m_ancestorQueue.size(); items > 0 && !m_graph.cut; --items) {
            descendantPhases = 0;
            Placement item = m_ancestorQueue.front();
            m_ancestorQueue.pop_front();
            if (passes == 0) {
                item.zSide = -1.0f;
            }
            PlaceParents(item, passes == 0);
            for (std::size_t siblings = m_siblingQueue.size(); siblings > 0 && !m_graph.cut;
                 --siblings) {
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

void GraphLayout::PlaceParents(Placement item, bool firstPass) {
    const std::optional<SpouseEntry> first = m_spouses.Find(item.family2, FirstSideLetter());
    // With each person once, a first-side parent shown elsewhere leaves their place empty: the
    // child's line goes on to their card, their brothers and sisters stand here as before.
    const Placement child = PlacementAt(item.x, item.y - 1, item.z);
    const bool firstElsewhere = first && AlreadyPlaced(first->m_nPerson);
    if (firstElsewhere) {
        if (item.leadLine >= 0) {
            CGraphRelationship& line =
                m_graph.relationships[static_cast<std::size_t>(item.leadLine)];
            const Placement card = CardPlace(first->m_nPerson);
            line.m_kind = CGraphRelationship::kSamePerson;
            line.m_x2 = card.x, line.m_y2 = card.y, line.m_z2 = card.z;
        } else {
            SkipRepeat(first->m_nPerson, child);
        }
    }
    PlaceParentSide(item, FirstSideLetter());
    const Placement firstSide = item;
    if (firstPass) {
        item.zSide = 1.0f;
    }
    const std::optional<SpouseEntry> second = m_spouses.Find(item.family2, SecondSideLetter());
    if (!second) {
        return;
    }
    // The second-side parent's brothers and sisters stand in their row even when the parent
    // is shown elsewhere (the marriage line then goes to that card as a "same person" line).
    item.z = PlaneForFamily(item, second->m_nParentFamily);
    const bool secondElsewhere = AlreadyPlaced(second->m_nPerson);
    PlaceParentSide(item, SecondSideLetter());
    if (secondElsewhere) {
        SkipRepeat(second->m_nPerson, firstElsewhere ? child : firstSide);
    } else {
        AddRelationship(item, CGraphRelationship::kMarriage, firstSide);
    }
}

void GraphLayout::DescendantStep() {
    const auto above = static_cast<float>(m_graph.settings.m_nGenerationsAbove);
    for (std::size_t items = m_descendantQueue.size(); items > 0 && !m_graph.cut; --items) {
        const Placement item = m_descendantQueue.front();
        m_descendantQueue.pop_front();
        if (!m_families.IsFamilyIndex(item.family)) {
            continue;  // no children
        }
        Placement row = item;
        row.y = item.y - 1;
        std::vector<std::int32_t> children;
        int fresh = 0;
        for (int k = 0; k < m_families.Children(item.family); ++k) {
            children.push_back(m_families.Child(item.family, k).m_nPerson);
            fresh += AlreadyPlaced(children.back()) ? 0 : 1;
        }
        row.x = ReserveRow(row, fresh);
        const char firstKind = above > row.y ? CGraphRelationship::kChild : kNoLine;
        float x = row.x;
        for (std::size_t k = 0; k < children.size() && !m_graph.cut; ++k) {
            // With each person once, a child shown elsewhere stays there (a brother or sister
            // may also have married into the family since the row was reserved).
            if (SkipRepeat(children[k], item)) {
                CatchUp(children[k], item, true);
                continue;
            }
            Placement child = PersonPlacementAt(children[k], x, row.y, item.z);
            child.xSide = item.xSide;
            child.zSide = item.zSide;
            const bool repeats = RepeatsOnLine(item.line, child.person);
            child.line = Extend(item.line, child.person);
            const CPerson* person = FindPerson(child.person);
            if (person && OnPedigreeSide(person->m_gender) && person->m_spouseFamily[0] != 0 &&
                !repeats) {
                QueueFamilies(child, *person);
            }
            const bool placed = x == row.x ? PlacePerson(child, firstKind, item)
                                           : PlacePerson(child, CGraphRelationship::kSibling,
                                                         PlacementAt(x - 1, row.y, item.z));
            if (!placed) {
                return;
            }
            x += 1;
            PlaceSpouses(child);
        }
    }
}

void GraphLayout::PlaceSpouses(const Placement& spec) {
    const CPerson* person = FindPerson(spec.person);
    if (!person) {
        return;
    }
    if (m_eachPersonOnce) {
        m_spousesPlaced[static_cast<std::size_t>(spec.person)] = true;
    }
    const std::string_view spouseLetter = person->m_gender == "M" ? "F" : "M";
    for (const std::int32_t family : person->m_spouseFamily) {
        if (family == 0 || m_graph.cut) {
            return;
        }
        const std::optional<SpouseEntry> spouse = m_spouses.Find(family, spouseLetter);
        if (!spouse) {
            continue;
        }
        if (SkipRepeat(spouse->m_nPerson, spec)) {
            CatchUp(spouse->m_nPerson, spec, false);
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
            QueueDescendants(place);
        }
    }
}

float GraphLayout::PlaneForFamily(const Placement& spec, std::int32_t family) {
    const auto handOut = [&] {
        return spec.zSide < 0 ? (m_husbandPlane -= 1) : (m_wifePlane += 1);
    };
    // Family 0, and numbers that are no family of the table, get a plane of their own.
    if (family == 0 || !m_families.IsFamilyIndex(family)) {
        return handOut();
    }
    const float plane = m_families.Plane(family);
    if (plane < FamilyTables::kUnsetPlane) {
        return plane;
    }
    const float given = handOut();
    m_families.SetPlane(family, given);
    return given;
}

void GraphLayout::PlaceParentSide(const Placement& spec, std::string_view letter) {
    const std::optional<SpouseEntry> parent = m_spouses.Find(spec.family2, letter);
    if (!parent) {
        PlacePerson(PersonPlacementAt(-1, spec.x, spec.y, spec.z), kNoLine, spec);
        return;
    }
    // With each person once, a parent shown elsewhere leaves a gap here (the caller draws the
    // line to their card); brothers and sisters shown elsewhere are left out of the row.
    const bool parentElsewhere = AlreadyPlaced(parent->m_nPerson);
    const std::int32_t parents = parent->m_nParentFamily;
    // The row's members, as positions in their parents' children.
    std::vector<int> members;
    std::vector<std::int32_t> elsewhere;
    int index = -1;
    for (int k = 0; k < m_families.Children(parents); ++k) {
        const std::int32_t person = m_families.Child(parents, k).m_nPerson;
        if (person == parent->m_nPerson && index < 0) {
            index = static_cast<int>(members.size());
        } else if (AlreadyPlaced(person)) {
            elsewhere.push_back(person);
            continue;
        }
        members.push_back(k);
    }
    const int count = static_cast<int>(members.size());
    // No brothers and sisters to show, or a file that leaves the parent out of its own
    // parents' children: the parent alone.
    if (index < 0 || (parentElsewhere && count == 1)) {
        if (!parentElsewhere) {
            PlacePerson(PersonPlacementAt(parent->m_nPerson, spec.x, spec.y, spec.z), kNoLine,
                        spec);
        } else {
            LeadUpFromCard(parent->m_nPerson);
        }
        return;
    }
    const auto member = [&](int k, float x, float xSide) {
        const CChildEntry& child = m_families.Child(parents, members[static_cast<std::size_t>(k)]);
        Placement place = PersonPlacementAt(child.m_nPerson, x, spec.y, spec.z);
        place.family = child.m_nFirstFamily;
        place.xSide = xSide;
        place.zSide = spec.zSide;
        place.line = spec.line;
        return place;
    };
    const auto xOf = [&](int k) { return spec.x + static_cast<float>(k - index); };
    // Older side, going left from the parent.
    for (int t = 0; t < index; ++t) {
        if (t == 0 && parentElsewhere) {
            continue;
        }
        const Placement place = member(index - t, xOf(index - t), -1.0f);
        if (!PlacePerson(place, CGraphRelationship::kSibling,
                         PlacementAt(place.x - 1, spec.y, spec.z))) {
            return;
        }
        if (t > 0) {
            m_siblingQueue.push_back(place);
        }
    }
    // The eldest carries the line up to its parents' family, which the next pass places (the
    // next one when the eldest is the parent shown elsewhere).
    const int eldestAt = index == 0 && parentElsewhere ? 1 : 0;
    const Placement eldest = member(eldestAt, xOf(eldestAt), eldestAt == 0 ? 1.0f : spec.xSide);
    const auto above = static_cast<float>(m_graph.settings.m_nGenerationsAbove);
    bool placed = false;
    if (above > spec.y) {
        placed = PlacePerson(eldest, CGraphRelationship::kChild,
                             PlacementAt(eldest.x, spec.y + 1, spec.z));
        if (placed && !RepeatsOnLine(spec.line, parent->m_nPerson)) {
            Placement item = PlacementAt(eldest.x, spec.y + 1, spec.z);
            item.family = spec.family;
            item.family2 = parents;
            item.person = spec.person;
            item.xSide = spec.xSide;
            item.zSide = spec.zSide;
            item.line = Extend(spec.line, parent->m_nPerson);
            item.leadLine = static_cast<std::int32_t>(m_graph.relationships.size() - 1);
            QueueAncestors(item);
        }
    } else {
        placed = PlacePerson(eldest, kNoLine, eldest);
    }
    if (!placed) {
        return;
    }
    if (index != 0 || eldestAt != 0) {
        m_siblingQueue.push_back(eldest);
    }
    Placement row = PlacementAt(xOf(0), spec.y, spec.z);
    row.xSide = 1.0f;
    ReserveRow(row, count);
    // Younger side, going right from the parent.
    for (int j = std::max(index + 1, eldestAt + 1); j < count; ++j) {
        const float x = xOf(j);
        // Next to the gap of a parent shown elsewhere, the line reaches over it.
        const float before = j == index + 1 && parentElsewhere && index > 0 ? x - 2 : x - 1;
        const Placement place = member(j, x, spec.xSide);
        if (!PlacePerson(place, CGraphRelationship::kSibling,
                         PlacementAt(before, spec.y, spec.z))) {
            return;
        }
        m_siblingQueue.push_back(place);
    }
    const Placement from =
        parentElsewhere ? eldest : PersonPlacementAt(parent->m_nPerson, spec.x, spec.y, spec.z);
    for (const std::int32_t person : elsewhere) {
        SkipRepeat(person, from);
        CatchUp(person, from, true);
    }
}

void GraphLayout::QueueAncestors(const Placement& item) {
    if (m_eachPersonOnce) {
        m_ancestorsQueued.insert(item.family2);
    }
    m_ancestorQueue.push_back(item);
}

void GraphLayout::LeadUpFromCard(std::int32_t person) {
    // A parent shown elsewhere with nobody of their row left to show: their own parents,
    // when no line leads up to them yet, go above that card.
    const CPerson* p = FindPerson(person);
    const auto above = static_cast<float>(m_graph.settings.m_nGenerationsAbove);
    if (!p || p->m_childFamily == 0 || m_ancestorsQueued.count(p->m_childFamily) != 0) {
        return;
    }
    const Placement card = CardPlace(person);
    if (!(above > card.y)) {
        return;
    }
    Placement item = PlacementAt(card.x, card.y + 1, card.z);
    AddRelationship(card, CGraphRelationship::kChild, item);
    item.family = p->m_childFamily;
    item.family2 = p->m_childFamily;
    item.person = person;
    item.xSide = 1.0f;
    item.zSide = card.z < 0 ? -1.0f : 1.0f;
    item.leadLine = static_cast<std::int32_t>(m_graph.relationships.size() - 1);
    QueueAncestors(item);
}
