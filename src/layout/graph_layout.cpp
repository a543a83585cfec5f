#include "layout/graph_layout.h"

#include "layout/family_loops.h"

namespace {

constexpr char kNoLine = ' ';

std::string DateLabel(const CPerson& person, const C3DFilterDialogValue& settings) {
    if (settings.m_bShowBirthDate && settings.m_bShowDeathDate) {
        return "b. " + person.m_birthDate + " d. " + person.m_deathDate;
    }
    if (settings.m_bShowBirthDate) {
        return "b. " + person.m_birthDate;
    }
    if (settings.m_bShowDeathDate) {
        return "d. " + person.m_deathDate;
    }
    return " ";
}

Placement At(float x, float y, float z) {
    Placement spec;
    spec.x = x;
    spec.y = y;
    spec.z = z;
    return spec;
}

Placement PersonAt(std::int32_t person, float x, float y, float z) {
    Placement spec = At(x, y, z);
    spec.person = person;
    return spec;
}

}  // namespace

CGraphLayout::CGraphLayout(CVelkaroDocData& document, std::size_t maxPlacedPersons)
    : m_document(document), m_maxPlacedPersons(maxPlacedPersons) {}

void CGraphLayout::Run() {
    switch (m_document.m_settings.m_nGraphType) {
        case kGraphDescendant:
            LayoutDescendants();
            break;
        case kGraphBloodline:
            LayoutBloodline();
            break;
        default:
            LayoutAncestors();
            break;
    }
}

void CGraphLayout::BeginRun() {
    m_document.DeleteGraph();
    m_cut = false;
    m_descendantQueue.clear();
    m_ancestorQueue.clear();
    m_siblingQueue.clear();
    m_rows.Clear();
    m_ancestorPlane = 0;
    m_wifePlane = 0;
    m_husbandPlane = 0;
    m_onLoop.clear();
    m_lines.clear();
    m_loopMessage.clear();
}

void CGraphLayout::FindLoops() {
    // The parents as the walks see them: the husband and the wife of the child family.
    const CPersonArray& persons = m_document.m_persons;
    ParentPositions parents(persons.size(), {-1, -1});
    for (std::size_t p = 0; p < persons.size(); ++p) {
        const std::int32_t family = persons[p].m_childFamily;
        if (family == 0) {
            continue;
        }
        if (const std::optional<SpouseEntry> father = m_spouses.Find(family, "M")) {
            parents[p][0] = father->m_nPerson;
        }
        if (const std::optional<SpouseEntry> mother = m_spouses.Find(family, "F")) {
            parents[p][1] = mother->m_nPerson;
        }
    }
    m_onLoop = FindPersonsOnLoops(parents);
}

bool CGraphLayout::OnLoop(std::int32_t person) const {
    return person >= 0 && static_cast<std::size_t>(person) < m_onLoop.size() &&
           m_onLoop[static_cast<std::size_t>(person)];
}

std::int32_t CGraphLayout::Extend(std::int32_t line, std::int32_t person) {
    if (!OnLoop(person)) {
        return line;
    }
    m_lines.push_back(LineEntry{person, line});
    return static_cast<std::int32_t>(m_lines.size() - 1);
}

bool CGraphLayout::RepeatsOnLine(std::int32_t line, std::int32_t person) {
    if (!OnLoop(person)) {
        return false;
    }
    for (std::int32_t at = line; at >= 0; at = m_lines[static_cast<std::size_t>(at)].before) {
        if (m_lines[static_cast<std::size_t>(at)].person == person) {
            if (m_loopMessage.empty()) {
                const CPerson& p = m_document.m_persons[static_cast<std::size_t>(person)];
                std::string name = p.m_firstName + " " + p.m_lastName;
                const auto first = name.find_first_not_of(' ');
                const auto last = name.find_last_not_of(' ');
                name = first == std::string::npos ? std::string("Unknown Person")
                                                  : name.substr(first, last - first + 1);
                // Runs of blanks inside ("John  Smith") become one.
                std::string tidy;
                for (const char ch : name) {
                    if (!(ch == ' ' && !tidy.empty() && tidy.back() == ' ')) {
                        tidy += ch;
                    }
                }
                m_loopMessage = "the family file has a loop: " + tidy + " (" +
                                std::to_string(person) + ") is their own ancestor";
            }
            return true;
        }
    }
    return false;
}

const CPerson* CGraphLayout::FindPerson(std::int32_t number) const {
    if (number < 0 || static_cast<std::size_t>(number) >= m_document.m_persons.size()) {
        return nullptr;
    }
    return &m_document.m_persons[static_cast<std::size_t>(number)];
}

std::string_view CGraphLayout::SexOf(std::int32_t number) const {
    const CPerson* person = FindPerson(number);
    return person ? std::string_view(person->m_gender) : std::string_view(" ");
}

std::string_view CGraphLayout::FirstSideLetter() const {
    return m_document.m_settings.m_nPedigree == kPedigreeMaternal ? "F" : "M";
}

std::string_view CGraphLayout::SecondSideLetter() const {
    return m_document.m_settings.m_nPedigree == kPedigreeMaternal ? "M" : "F";
}

// ---- Placement ----

bool CGraphLayout::PlacePerson(const Placement& spec, char kind, const Placement& other) {
    if (m_document.m_graphPersons.size() >= m_maxPlacedPersons) {
        m_cut = true;
        return false;
    }
    const C3DFilterDialogValue& settings = m_document.m_settings;
    CGraphPerson placed;
    placed.m_x = spec.x;
    placed.m_y = spec.y;
    placed.m_z = spec.z;
    if (const CPerson* person = FindPerson(spec.person)) {
        placed.m_strSex = person->m_gender;
        placed.m_strFirstName = settings.m_bShowFirstName ? person->m_firstName : " ";
        placed.m_strLastName = settings.m_bShowLastName ? person->m_lastName : " ";
        placed.m_strDates = DateLabel(*person, settings);
    } else {
        placed.m_strSex = " ";
        placed.m_strFirstName = "Unknown Person";
        placed.m_strLastName = " ";
        placed.m_strDates = " ";
    }
    m_document.m_graphPersons.push_back(std::move(placed));
    AddRelationship(spec, kind, other);
    return true;
}

void CGraphLayout::AddRelationship(const Placement& spec, char kind, const Placement& other) {
    if (kind == kNoLine) {
        return;
    }
    m_document.m_graphRelationships.push_back(
        CGraphRelationship{kind, spec.x, spec.y, spec.z, other.x, other.y, other.z});
}

float CGraphLayout::ReserveRow(const Placement& spec, int count) {
    const float n = static_cast<float>(count);
    float x = spec.x;
    RowSpan* span = m_rows.Find(spec.y, spec.z);
    if (!span) {
        m_rows.Set(spec.y, spec.z, RowSpan{x, x + n - 1});
        return x;
    }
    if (spec.xSide < 0) {
        if (!(x + n < span->low)) {
            x = span->low - n;
        }
        span->low = x;
        return x;
    }
    if (x > span->high) {
        span->high = x + n - 1;
        return x;
    }
    x = span->high + 1;
    span->high += n;
    return x;
}

// ---- Ancestors ----

void CGraphLayout::LayoutAncestors() {
    BeginRun();
    m_spouses.Rebuild(m_document.m_persons);
    FindLoops();
    const C3DFilterDialogValue& settings = m_document.m_settings;
    const std::int32_t start = StartPersonNumber(settings.m_strStartPerson);
    const CPerson* startPerson = FindPerson(start);
    if (!startPerson) {
        return;  // no such person: an empty graph
    }
    const Placement origin = PersonAt(start, 0, 0, 0);
    PlacePerson(origin, kNoLine, origin);
    const std::int32_t startLine = Extend(-1, start);
    const std::int32_t parents = startPerson->m_childFamily;
    if (settings.m_nGenerationsAbove == 0 || parents == 0) {
        return;
    }
    const bool maternal = settings.m_nPedigree == kPedigreeMaternal;
    const float firstDirection = maternal ? 1.0f : -1.0f;
    const float secondDirection = -firstDirection;

    if (const std::optional<SpouseEntry> first = m_spouses.Find(parents, FirstSideLetter())) {
        if (!PlacePerson(PersonAt(first->m_nPerson, 0, 1, 0), CGraphRelationship::kChild, origin)) {
            return;
        }
        m_ancestorPlane = 0;
        if (settings.m_nGenerationsAbove > 1 && !RepeatsOnLine(startLine, first->m_nPerson)) {
            WalkAncestorBranch(first->m_nParentFamily, 2, 0, firstDirection,
                               Extend(startLine, first->m_nPerson));
        }
    }
    if (m_cut) {
        return;
    }
    m_ancestorPlane = secondDirection;
    if (const std::optional<SpouseEntry> second = m_spouses.Find(parents, SecondSideLetter())) {
        if (!PlacePerson(PersonAt(second->m_nPerson, 0, 1, secondDirection),
                         CGraphRelationship::kMarriage, At(0, 1, 0))) {
            return;
        }
        if (settings.m_nGenerationsAbove > 1 && !RepeatsOnLine(startLine, second->m_nPerson)) {
            WalkAncestorBranch(second->m_nParentFamily, 2, secondDirection, secondDirection,
                               Extend(startLine, second->m_nPerson));
        }
    }
}

void CGraphLayout::WalkAncestorBranch(std::int32_t family, float y, float z, float zSide,
                                      std::int32_t line) {
    const auto above = static_cast<float>(m_document.m_settings.m_nGenerationsAbove);
    // Places a parent with its line and queues its own parents' family; false once full.
    const auto placeParent = [&](const SpouseEntry& parent, float parentZ, char kind,
                                 const Placement& lineEnd) {
        const Placement place = PersonAt(parent.m_nPerson, 0, y, parentZ);
        if (!PlacePerson(place, kind, lineEnd)) {
            return false;
        }
        if (above > y && parent.m_nParentFamily != 0 && !RepeatsOnLine(line, parent.m_nPerson)) {
            Placement item = place;
            item.family = parent.m_nParentFamily;
            item.zSide = zSide;
            item.line = Extend(line, parent.m_nPerson);
            m_descendantQueue.push_back(item);
        }
        return true;
    };
    m_descendantQueue.clear();
    for (;;) {
        const std::optional<SpouseEntry> first = m_spouses.Find(family, FirstSideLetter());
        if (first && !placeParent(*first, z, CGraphRelationship::kChild, At(0, y - 1, z))) {
            return;
        }
        m_ancestorPlane += zSide;
        const std::optional<SpouseEntry> second = m_spouses.Find(family, SecondSideLetter());
        if (second &&
            !placeParent(*second, m_ancestorPlane, CGraphRelationship::kMarriage, At(0, y, z))) {
            return;
        }
        if (m_descendantQueue.empty()) {
            return;
        }
        const Placement next = m_descendantQueue.front();
        m_descendantQueue.pop_front();
        family = next.family;
        y = next.y + 1;
        z = next.z;
        zSide = next.zSide;
        line = next.line;
    }
}

// ---- Descendants ----

void CGraphLayout::LayoutDescendants() {
    BeginRun();
    const C3DFilterDialogValue& settings = m_document.m_settings;
    const std::int32_t start = StartPersonNumber(settings.m_strStartPerson);
    if (!FindPerson(start)) {
        return;
    }
    m_spouses.Rebuild(m_document.m_persons);
    FindLoops();
    for (const CPerson& person : m_document.m_persons) {
        if (person.m_number == start) {
            Placement first = PersonAt(start, 0, 0, 0);
            first.line = Extend(-1, start);
            m_descendantQueue.push_back(first);
        }
    }
    m_families.Rebuild(m_document.m_persons);
    const Placement origin = PersonAt(start, 0, 0, 0);
    PlacePerson(origin, kNoLine, origin);

    const bool paternal = settings.m_nPedigree != kPedigreeMaternal;
    float childY = 0;
    for (int generation = 0; generation < settings.m_nGenerationsBelow && !m_cut; ++generation) {
        childY -= 1;
        for (std::size_t items = m_descendantQueue.size(); items > 0 && !m_cut; --items) {
            const Placement item = m_descendantQueue.front();
            m_descendantQueue.pop_front();
            const CPerson* parent = FindPerson(item.person);
            if (!parent) {
                continue;  // "Unknown Person" has no families
            }
            const bool male = parent->m_gender == "M";
            for (const std::int32_t family : parent->m_spouseFamily) {
                if (family == 0 || m_cut) {
                    break;
                }
                float spouseZ = 0;
                std::optional<SpouseEntry> spouse;
                if (male) {
                    spouse = m_spouses.Find(family, "F");
                    spouseZ = m_wifePlane += 1;
                } else {
                    spouse = m_spouses.Find(family, "M");
                    spouseZ = m_husbandPlane -= 1;
                }
                const Placement spousePlace =
                    PersonAt(spouse ? spouse->m_nPerson : -1, item.x, item.y, spouseZ);
                if (!PlacePerson(spousePlace, CGraphRelationship::kMarriage, item)) {
                    break;
                }
                const float childZ = (paternal == male) ? item.z : spouseZ;
                if (!m_families.IsFamilyIndex(family)) {
                    continue;
                }
                const int children = m_families.Children(family);
                Placement row = At(item.x, childY, childZ);
                row.xSide = 1.0f;
                const float x0 = ReserveRow(row, children);
                for (int k = 0; k < children; ++k) {
                    Placement child = PersonAt(m_families.Child(family, k).m_nPerson,
                                               x0 + static_cast<float>(k), childY, childZ);
                    child.xSide = 1.0f;
                    const bool placed =
                        k == 0 ? PlacePerson(child, CGraphRelationship::kChild, spousePlace)
                               : PlacePerson(child, CGraphRelationship::kSibling,
                                             At(x0 + static_cast<float>(k) - 1, childY, childZ));
                    if (!placed) {
                        break;
                    }
                    if (!RepeatsOnLine(item.line, child.person)) {
                        child.line = Extend(item.line, child.person);
                        m_descendantQueue.push_back(child);
                    }
                }
            }
        }
    }
}

// ---- Bloodline ----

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
    m_spouses.Rebuild(m_document.m_persons);
    FindLoops();
    m_families.Rebuild(m_document.m_persons);

    std::int32_t family = startPerson->m_childFamily;
    Placement root = PersonAt(start, 0, settings.m_nGenerationsAbove > 0 ? 1.0f : 0.0f, 0);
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
            Placement child = PersonAt(m_families.Child(item.family, k).m_nPerson,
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
                                     At(row.x + static_cast<float>(k) - 1, row.y, item.z));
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
        Placement place = PersonAt(spouse->m_nPerson, spec.x, spec.y,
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
        PlacePerson(PersonAt(-1, spec.x, spec.y, spec.z), kNoLine, spec);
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
        PlacePerson(PersonAt(parent->m_nPerson, spec.x, spec.y, spec.z), kNoLine, spec);
        return;
    }
    const auto sibling = [&](int k, float x, float xSide) {
        const CChildEntry& child = m_families.Child(parents, k);
        Placement place = PersonAt(child.m_nPerson, x, spec.y, spec.z);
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
                         At(spec.x - static_cast<float>(t) - 1, spec.y, spec.z))) {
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
                             At(spec.x - static_cast<float>(index), spec.y + 1, spec.z));
        if (placed && !RepeatsOnLine(spec.line, parent->m_nPerson)) {
            Placement item = At(spec.x - static_cast<float>(index), spec.y + 1, spec.z);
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
    Placement row = At(spec.x - static_cast<float>(index), spec.y, spec.z);
    row.xSide = 1.0f;
    ReserveRow(row, count);
    // Younger side, going right from the parent.
    for (int j = index + 1; j < count; ++j) {
        const float x = spec.x + static_cast<float>(j - index);
        const Placement place = sibling(j, x, spec.xSide);
        if (!PlacePerson(place, CGraphRelationship::kSibling, At(x - 1, spec.y, spec.z))) {
            return;
        }
        m_siblingQueue.push_back(place);
    }
}
