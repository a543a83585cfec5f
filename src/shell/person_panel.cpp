/*
 * Builds the HTML and picks the picture for one person of a document, and remembers in m_document
 * and m_number whose they are. ShowPerson reads the person's stored facts, lets MakePersonSheet
 * combine them with the families, looks for a picture that decodes and then writes the text
 * section by section. FactsChanged runs ShowPerson again for the remembered person, and
 * DocumentGoes falls back to ShowNobody; both ignore a document other than the remembered one.
 * Facts may be absent when a person is first shown: the panel then has only the name and a note.
 * Texts of the family file are escaped before they join the HTML.
 */
#include "shell/person_panel.h"

#include <QFileInfo>
#include <QLabel>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <deque>
#include <optional>

#include "base/translation.h"
#include "family/fact_names.h"
#include "family/facts_store.h"
#include "family/person_name.h"
#include "family/person_sheet.h"
#include "family/text_encoding.h"
#include "scene/portrait_image.h"
#include "shell/velkaro_doc.h"

namespace {

// The panel's picture: at most this wide and high.
constexpr int kPictureSide = 160;

// The facts' names (FactName), for the translations.
[[maybe_unused]] constexpr const char* kFactNames[] = {
    QT_TRANSLATE_NOOP("Velkaro", "Birth"),
    QT_TRANSLATE_NOOP("Velkaro", "Christening"),
    QT_TRANSLATE_NOOP("Velkaro", "Baptism"),
    QT_TRANSLATE_NOOP("Velkaro", "Death"),
    QT_TRANSLATE_NOOP("Velkaro", "Burial"),
    QT_TRANSLATE_NOOP("Velkaro", "Cremation"),
    QT_TRANSLATE_NOOP("Velkaro", "Adoption"),
    QT_TRANSLATE_NOOP("Velkaro", "Confirmation"),
    QT_TRANSLATE_NOOP("Velkaro", "Naturalisation"),
    QT_TRANSLATE_NOOP("Velkaro", "Emigration"),
    QT_TRANSLATE_NOOP("Velkaro", "Immigration"),
    QT_TRANSLATE_NOOP("Velkaro", "Census"),
    QT_TRANSLATE_NOOP("Velkaro", "Probate"),
    QT_TRANSLATE_NOOP("Velkaro", "Will"),
    QT_TRANSLATE_NOOP("Velkaro", "Graduation"),
    QT_TRANSLATE_NOOP("Velkaro", "Retirement"),
    QT_TRANSLATE_NOOP("Velkaro", "Event"),
    QT_TRANSLATE_NOOP("Velkaro", "Fact"),
    QT_TRANSLATE_NOOP("Velkaro", "Occupation"),
    QT_TRANSLATE_NOOP("Velkaro", "Residence"),
    QT_TRANSLATE_NOOP("Velkaro", "Education"),
    QT_TRANSLATE_NOOP("Velkaro", "Title"),
    QT_TRANSLATE_NOOP("Velkaro", "Religion"),
    QT_TRANSLATE_NOOP("Velkaro", "Nationality"),
    QT_TRANSLATE_NOOP("Velkaro", "Marriage"),
    QT_TRANSLATE_NOOP("Velkaro", "Divorce"),
    QT_TRANSLATE_NOOP("Velkaro", "Engagement"),
    QT_TRANSLATE_NOOP("Velkaro", "Annulment"),
    QT_TRANSLATE_NOOP("Velkaro", "Marriage banns"),
    QT_TRANSLATE_NOOP("Velkaro", "Marriage contract"),
    QT_TRANSLATE_NOOP("Velkaro", "Marriage licence"),
    QT_TRANSLATE_NOOP("Velkaro", "Marriage settlement"),
};

// The English name from FactName is itself the key of the translation, so a name reworded there
// has to be reworded in kFactNames too, or its translation is no longer found. The temporary
// string lives until tr returns, which keeps the c_str() pointer valid for the call.
QString FactNameOf(const Fact& fact) {
    return Velkaro::tr(std::string(FactName(fact.tag)).c_str());
}

// Decodes first and escapes last, so that a `<` or `&` in the file's text shows as itself and
// cannot become markup of the panel. The result is HTML: escaping it again would show the
// entities.
QString Html(const std::string& stored) {
    return QString::fromStdString(DecodeForDisplay(stored)).toHtmlEscaped();
}

// An empty result means there is nothing worth telling about the tie; ShowPerson then writes a
// plain "Child of" without brackets.
QString PedigreeText(PedigreeKind pedigree) {
    switch (pedigree) {
        case PedigreeKind::Adopted:
            return Velkaro::tr("adopted");
        case PedigreeKind::Step:
            return Velkaro::tr("step");
        case PedigreeKind::Foster:
            return Velkaro::tr("foster");
        case PedigreeKind::Sealing:
            return Velkaro::tr("sealing");
        case PedigreeKind::Birth:
            return Velkaro::tr("birth");
        case PedigreeKind::Unknown:
        case PedigreeKind::Other:
            break;
    }
    return {};
}

// One table row: the fact's name in the first cell, what is known of it in the second. Empty
// fields add no part, so no stray commas appear: with only the date "1850", the place "York" and
// an age of 30, the second cell reads "1850, York, aged 30".
QString FactRow(const Fact& fact, std::optional<int> ageAt) {
    QStringList parts;
    if (!fact.type.empty()) {
        parts << Html(fact.type);
    }
    if (!fact.value.empty()) {
        parts << Html(fact.value);
    }
    if (!fact.date.text.empty()) {
        parts << Html(fact.date.text);
    }
    if (!fact.place.name.empty()) {
        parts << Html(fact.place.name);
    }
    // Tests whether there is an age, not its value, so an age of 0 is still told as "aged 0".
    if (ageAt) {
        parts << Velkaro::tr("aged %1").arg(*ageAt);
    }
    if (!fact.cause.empty()) {
        parts << Html(fact.cause);
    }
    QString row =
        "<tr><td><b>" + FactNameOf(fact).toHtmlEscaped() + "</b></td><td>" + parts.join(", ");
    // Added after the join, so the count follows the last part without a comma.
    if (fact.sources > 0) {
        row += " <small>(" + Velkaro::tr("sources: %1").arg(fact.sources) + ")</small>";
    }
    // Notes stay inside the second cell, each on a line of its own, which is why the cell is
    // closed only at the return.
    for (const std::string& note : fact.notes) {
        row += "<br><i>" + Html(note) + "</i>";
    }
    return row + "</td></tr>";
}

}  // namespace

PersonPanel::PersonPanel(QWidget* parent) : QDockWidget(Velkaro::tr("Person"), parent) {
    // A fixed name, not a translated one: Qt's main window saves and restores a dock's place under
    // its object name, which must not change with the language.
    setObjectName("PersonPanel");
    auto* inside = new QWidget(this);
    auto* layout = new QVBoxLayout(inside);
    m_picture = new QLabel(inside);
    m_picture->setAlignment(Qt::AlignCenter);
    m_picture->setMinimumHeight(kPictureSide / 2);
    m_text = new QTextBrowser(inside);
    // A click on a link must not make the browser load another page in place of the person.
    m_text->setOpenLinks(false);
    m_text->setAccessibleName(Velkaro::tr("Person"));
    layout->addWidget(m_picture);
    layout->addWidget(m_text, 1);
    setWidget(inside);
    // Focus given to the dock goes on to the text, where the keyboard can scroll.
    setFocusProxy(m_text);
    // Last, because it writes to both m_picture and m_text.
    ShowNobody();
}

// Forgets the person as well as clearing the widgets: with m_document null, later calls of
// FactsChanged and DocumentGoes change nothing.
void PersonPanel::ShowNobody() {
    m_document = nullptr;
    m_number = -1;
    m_pictureShown = false;
    m_picture->setPixmap({});
    m_picture->setText(Velkaro::tr("No picture"));
    m_text->setHtml("<p>" + Velkaro::tr("Choose a person in the list, the form or a 3D window.") +
                    "</p>");
}

QString PersonPanel::Text() const {
    return m_text->toPlainText();
}

// Compares addresses only and reads nothing of the document. Forgetting the address also keeps a
// later document that happens to get the same one from being taken for this one.
void PersonPanel::DocumentGoes(const CVelkaroDoc& document) {
    if (m_document == &document) {
        ShowNobody();
    }
}

// Rebuilds the whole panel from the store, for the same number; the call is ignored while nobody
// is shown.
void PersonPanel::FactsChanged(const CVelkaroDoc& document) {
    if (m_document == &document && m_number >= 0) {
        ShowPerson(document, m_number);
    }
}

void PersonPanel::ShowPerson(const CVelkaroDoc& document, std::int32_t number) {
    // What the store gives must outlive the sheet, which points into it.
    std::optional<PersonFacts> stored;
    // A deque, because familyOf hands out pointers to its elements: adding at the end of a deque
    // leaves the earlier ones where they are, while a vector could move them as it grows.
    std::deque<FamilyFacts> families;
    const FactsStore* store = document.Facts();
    // The store is asked only for numbers it holds. Without a store, or when reading fails,
    // `stored` stays empty and the sheet is made without facts.
    if (store && number >= 0 && number < store->PersonCount()) {
        if (Outcome<PersonFacts> person = store->Person(number)) {
            stored = std::move(person.Value());
        }
    }
    // Null stands for three cases alike: no store, a failed read, and a read that found no family.
    // A family found is moved into `families`, which owns it until the function ends.
    const auto familyOf = [&](std::int32_t family) -> const FamilyFacts* {
        if (!store) {
            return nullptr;
        }
        Outcome<std::optional<FamilyFacts>> found = store->Family(family);
        return found && found.Value() ? &families.emplace_back(std::move(*found.Value())) : nullptr;
    };
    const std::optional<PersonSheet> sheet =
        MakePersonSheet(document.m_persons, stored ? &*stored : nullptr, familyOf, number);
    // No sheet for this number: the panel is emptied, so the person shown before does not stay.
    if (!sheet) {
        ShowNobody();
        return;
    }
    m_document = &document;
    m_number = number;
    // Returns finished HTML, which callers must not escape again. A number outside the persons
    // gives "unknown" instead of an access past the end.
    const auto nameOf = [&](std::int32_t person) {
        if (person < 0 || static_cast<std::size_t>(person) >= document.m_persons.size()) {
            return Velkaro::tr("unknown");
        }
        return QString::fromStdString(
                   DisplayName(document.m_persons[static_cast<std::size_t>(person)]))
                   .toHtmlEscaped() +
               QString(" (%1)").arg(person);
    };
    QString html = "<h3>" + nameOf(number) + "</h3>";
    // The picture: the one marked as the main one, else the first that is found.
    m_pictureShown = false;
    // Cleared before the search, or the last person's picture would stay when none is found for
    // this one.
    m_picture->setPixmap({});
    m_picture->setText(Velkaro::tr("No picture"));
    if (sheet->facts) {
        // The order of trying: a primary link goes to the front, others to the end. Links A, B
        // (primary), C are tried as B, A, C; of two primary links the later one comes first.
        std::vector<const MediaLink*> links;
        for (const MediaLink& link : sheet->facts->media) {
            links.insert(link.primary ? links.begin() : links.end(), &link);
        }
        // Read from where the family file lies (beside it, or inside its archive), within
        // the limits the cards' portraits keep.
        const std::shared_ptr<PortraitBook> book = document.Portraits();
        // A link that cannot be read or decoded is passed over for the next; the first picture
        // that works ends the loop.
        for (const MediaLink* link : links) {
            const Outcome<QImage> image = book->DecodeAlone([&]() -> Outcome<QImage> {
                const Outcome<std::string> bytes =
                    book->Files()->Read(link->file, kMostPortraitFileBytes);
                // A failed read is handed on as a failed image, so the one test below covers both
                // failures.
                return bytes ? DecodePicture(bytes.Value(), QSize(kPictureSide, kPictureSide))
                             : Outcome<QImage>(bytes.Error());
            });
            if (image) {
                m_picture->setPixmap(QPixmap::fromImage(image.Value()));
                m_pictureShown = true;
                break;
            }
        }
    }
    // Without facts only the heading and a note appear: the document's own note if it has one. The
    // return also guards the dereference of sheet->facts below.
    if (!sheet->facts) {
        html +=
            "<p><i>" +
            (document.OpenedNote().isEmpty() ? Velkaro::tr("The file's facts are not known yet.")
                                             : document.OpenedNote().toHtmlEscaped()) +
            "</i></p>";
        m_text->setHtml(html);
        return;
    }
    const PersonFacts& facts = *sheet->facts;
    // Starts at the second name, since the heading already names the person; none or one name adds
    // nothing.
    for (std::size_t i = 1; i < facts.names.size(); ++i) {
        html += "<p>" + Velkaro::tr("Also named %1").arg(Html(facts.names[i].full)) +
                (facts.names[i].type.empty() ? QString() : " (" + Html(facts.names[i].type) + ")") +
                "</p>";
    }
    html += "<table cellspacing='4'>";
    for (const SheetFact& event : sheet->events) {
        html += FactRow(*event.fact, event.ageAt);
    }
    html += "</table>";
    for (const SheetFamily& family : sheet->families) {
        html += "<p><b>" +
                (family.spouse < 0 ? Velkaro::tr("A family")
                                   : Velkaro::tr("With %1").arg(nameOf(family.spouse))) +
                "</b></p><table cellspacing='4'>";
        // Family events are given no age, unlike the person's own events above.
        for (const Fact* event : family.events) {
            html += FactRow(*event, std::nullopt);
        }
        html += "</table>";
        if (!family.children.empty()) {
            QStringList children;
            for (const std::int32_t child : family.children) {
                children << nameOf(child);
            }
            html += "<p>" + Velkaro::tr("Children: %1").arg(children.join(", ")) + "</p>";
        }
    }
    for (const SheetParents& parents : sheet->parents) {
        const QString pedigree = PedigreeText(parents.link->pedigree);
        // Both names go in with one arg call, which does not look for place markers in the
        // inserted text: a name containing "%2" stays as it is.
        const QString who =
            Velkaro::tr("%1 and %2")
                .arg(parents.father < 0 ? Velkaro::tr("unknown") : nameOf(parents.father),
                     parents.mother < 0 ? Velkaro::tr("unknown") : nameOf(parents.mother));
        // Three wordings: an adoption has its own sentence, a birth or an untold tie is a plain
        // "Child of", and the others add the kind in brackets, as in "Child of ... (step)".
        html +=
            "<p>" +
            (parents.link->pedigree == PedigreeKind::Adopted ? Velkaro::tr("Adopted by %1").arg(who)
             : pedigree.isEmpty() || parents.link->pedigree == PedigreeKind::Birth
                 ? Velkaro::tr("Child of %1").arg(who)
                 : Velkaro::tr("Child of %1 (%2)").arg(who, pedigree)) +
            "</p>";
    }
    for (const std::string& note : facts.notes) {
        html += "<p><i>" + Html(note) + "</i></p>";
    }
    m_text->setHtml(html);
}
