// The family document: the persons, the graph settings and the last graph, kept in a .velk
// file; GEDCOM files are imported into it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/document.h"
#include "layout/document_data.h"
#include "scene/portrait_book.h"
#include "shell/document_facts.h"

class CVelkaroDoc : public framework::Document, public VelkaroDocData, public DocumentPortraits {
public:
    // Lists of more persons than this take a noticeable time to sort: the busy cursor shows.
    static constexpr std::size_t kBusyPersons = 100000;

    CVelkaroDoc();

    ~CVelkaroDoc() override;
    // Empties the persons and the graph persons (both bases' contents), and the facts.
    void DeleteContents() override;
    bool OnNewDocument() override;
    // Reads into a fresh family and takes it only when the whole file was read.
    Outcome<> OnOpenDocument(const std::string& path) override;
    // Writes through a temporary file that replaces the old one only when complete.
    Outcome<> OnSaveDocument(const std::string& path) override;

    // File Import (32771): a GEDCOM file replaces the persons; progress is shown for large
    // files and the summary goes to the status bar. False when cancelled or failed.
    bool OnFileImport();
    // Open Evaluation Data (32791): a document chosen in the program's data folder, where
    // the sample family lies, replaces this one's persons.
    void OnOpenEvaluationData();
    // The import without the file dialog (the command line and tests use it); on failure
    // (Cancelled when the user cancelled), the persons stay.
    Outcome<void, FileProblem> ImportFile(const std::string& path);

    // The persons in the order of the options form's list: sorted once for the persons held
    // now (a million take a second), shared by every form.
    std::shared_ptr<const std::vector<std::uint32_t>> StartOrder();

    // What the file told beyond the persons' records: null while it is read after an import,
    // and for a document opened without its facts (OpenedNote says why).
    const FactsStore* Facts() const override { return m_facts.Store(); }
    QString OpenedNote() const override { return m_openedNote; }
    // The persons' portraits, shared by every window of the document: made when first asked
    // for, anew once other persons or their facts came.
    std::shared_ptr<PortraitBook> Portraits() const override;

private:
    // Tells the Person panel (when there is one) about this document.
    void TellPersonPanel(bool goes) const;
    std::string m_familyFile;
    mutable std::shared_ptr<PortraitBook> m_portraitBook;  // made when first asked for
    DocumentFacts m_facts;
    QString m_openedNote;
    std::shared_ptr<const std::vector<std::uint32_t>> m_startOrder;
    std::size_t m_startOrderPersons = 0;  // how many persons it was sorted for
};
