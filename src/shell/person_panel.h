// The Person panel: a dock of the main window that shows what the family file tells of the
// person chosen last in the person list, the options form or a 3D window: the picture, names,
// facts in date order with places and ages, families, parent families with their pedigree,
// notes and how many sources back each fact.
#pragma once

#include <QDockWidget>

#include <cstdint>

class CVelkaroDoc;
class QLabel;
class QTextBrowser;

class PersonPanel : public QDockWidget {
public:
    explicit PersonPanel(QWidget* parent = nullptr);

    // Shows person `number` of `document`.
    void ShowPerson(const CVelkaroDoc& document, std::int32_t number);
    // The document's facts came (the person is shown again), or the document goes (the panel
    // forgets it).
    void FactsChanged(const CVelkaroDoc& document);
    void DocumentGoes(const CVelkaroDoc& document);

    // What the panel shows, as text (for tests).
    QString Text() const;
    // Whether it shows a picture of the person (not the placeholder).
    bool ShowsPicture() const { return m_pictureShown; }

private:
    void ShowNobody();

    QTextBrowser* m_text;
    QLabel* m_picture;
    const CVelkaroDoc* m_document = nullptr;  // shown; told when it goes
    std::int32_t m_number = -1;
    bool m_pictureShown = false;
};
