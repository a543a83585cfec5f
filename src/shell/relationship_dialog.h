// Edit > Relationship: how the person chosen first (the selected row or card) is related to
// another, found by name or number as the user types. The answer shows as the list's current
// person changes; "Show in 3D" opens the graph of the path.
#pragma once

#include <QDialog>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "family/person_search.h"
#include "kinship/family_links.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class RelationshipDialog : public QDialog {
public:
    // `links` and `search` are of the document's persons; `first` is the person asked about.
    RelationshipDialog(const FamilyLinks& links, PersonSearch& search, std::int32_t first,
                       QWidget* parent = nullptr);

    // The other person: the one current in the list; -1 for none.
    std::int32_t Chosen() const;
    QLineEdit* Field() const { return m_field; }
    QListWidget* Matches() const { return m_matches; }
    // The sentence for the person current in the list.
    QLabel* Answer() const { return m_answer; }
    // "Show in 3D": off, with the reason as its tip, where there is no path to show.
    QPushButton* ShowButton() const { return m_show; }

    static constexpr std::size_t kMostListed = 200;
    // Matches places and fact texts too ("Yorkshire", "Queen of England"): the persons whose
    // facts hold the text, at most so many.
    using FactsSearch =
        std::function<std::vector<std::int32_t>(const std::string& text, std::size_t most)>;
    void SetFactsSearch(FactsSearch search);

private:
    void Refresh(const QString& text);
    void Answer(int row);

    const FamilyLinks& m_links;
    PersonSearch& m_search;
    std::int32_t m_first;
    QLineEdit* m_field;
    QListWidget* m_matches;
    QLabel* m_answer;
    QPushButton* m_show = nullptr;
    std::vector<std::int32_t> m_found;
    FactsSearch m_factsSearch;
};

class CVelkaroDoc;

// Asks for the other person and, when the user says so, opens the graph of the path between
// the two; false when nothing was opened.
bool AskRelationship(QWidget* owner, CVelkaroDoc& document, std::int32_t first);
