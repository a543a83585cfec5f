/*
 * Lays out a graph for a document, tells the user what is notable about it and opens a window on
 * it. OpenGraphWindow and OpenRelationshipWindow each fill a GraphRequest, hand the laid-out graph
 * to the document and end in OpenWindowOfGraph, which works from the document and not from a graph
 * passed in, so SetGraph has to come before it. ShowInPersonList goes another way, from a person
 * number to a row of an open person list. Person numbers here are indexes into the document's
 * m_persons.
 */
#include "shell/graph_opening.h"

#include <QMdiSubWindow>
#include <QTableView>

#include "base/translation.h"
#include "family/person_name.h"
#include "framework/application.h"
#include "framework/doc_template.h"
#include "framework/frames.h"
#include "framework/message_box.h"
#include "framework/standard_ids.h"
#include "kinship/graph_request.h"
#include "kinship/relationship_name.h"
#include "layout/graph_layout.h"
#include "layout/repeated_persons.h"
#include "shell/graph_budget.h"
#include "shell/person_find_bar.h"
#include "shell/person_list_model.h"
#include "shell/program_language.h"
#include "shell/velkaro_app.h"
#include "shell/velkaro_doc.h"
#include "shell/velkaro_view.h"

bool OpenGraphWindow(QWidget* owner, CVelkaroDoc& document, const C3DFilterDialogValue& asked,
                     std::int32_t startPerson) {
    GraphRequest request;
    request.persons = &document.m_persons;
    request.lives = document.m_lifeEvents;
    request.settings = asked;
    // The cards speak the windows' language, and the picture and page made from them too.
    request.settings.m_labelLanguage = ProgramTextLanguage();
    request.startPerson = startPerson;
    // Stored before the layout and the questions, so the document keeps these settings even when
    // the user then refuses the window.
    document.m_settings = request.settings;
    const std::shared_ptr<const Graph> laidOut = LayOutGraph(request);
    const Graph& graph = *laidOut;
    if (!request.settings.m_eachPersonOnce &&
        OfferEachPersonOnce(graph.placedPersons, graph.personCards)) {
        const QString question =
            Velkaro::tr("This graph shows %1 persons %2 times. Show each person once?")
                .arg(ProgramNumber(graph.placedPersons), ProgramNumber(graph.personCards));
        if (framework::ShowMessage(owner, question, "Velkaro", framework::MessageButtons::YesNo,
                                   framework::MessageIcon::Question) ==
            framework::MessageAnswer::Yes) {
            // Starts over from the settings as asked, with this one flag set. The second call
            // skips the question because the flag is on, so the recursion goes one level deep, and
            // its result is the result of both. Until now the document has been given nothing but
            // the settings, which that call overwrites.
            C3DFilterDialogValue once = asked;
            once.m_eachPersonOnce = true;
            return OpenGraphWindow(owner, document, once, startPerson);
        }
    }
    // A negative loopPerson means there is no loop to report; the upper bound guards the index
    // into m_persons below.
    if (graph.loopPerson >= 0 &&
        static_cast<std::size_t>(graph.loopPerson) < document.m_persons.size()) {
        // Corrupt data the user may want to mend in the program the file came from.
        const std::string name =
            DisplayName(document.m_persons[static_cast<std::size_t>(graph.loopPerson)]);
        const QString loop =
            Velkaro::tr("the family file has a loop: %1 (%2) is their own ancestor")
                .arg(name.empty() ? Velkaro::tr("Unknown Person")
                                  : QString::fromStdString(Isolated(name)))
                .arg(graph.loopPerson);
        framework::ShowMessage(
            owner, loop + ".\n" + Velkaro::tr("The graph stops where the loop closes."), "Velkaro",
            framework::MessageButtons::Ok, framework::MessageIcon::Warning);
    }
    if (graph.cut) {
        framework::ShowMessage(
            owner,
            Velkaro::tr("The graph has more than %1 persons; it shows the first %1 placed.")
                .arg(static_cast<qulonglong>(GraphLayout::kDefaultMaxPlacedPersons)),
            "Velkaro", framework::MessageButtons::Ok, framework::MessageIcon::Warning);
    }
    // From here the document holds the new graph, even when no window follows: the budget check in
    // OpenWindowOfGraph reads it from the document.
    document.SetGraph(laidOut);
    if (!OpenWindowOfGraph(owner, document)) {
        return false;
    }
    framework::Application* application = framework::Application::Instance();
    // Done once the window is open, and skipped where there is no main frame. The graph's
    // timeMessage serves just as a sign here; the text shown is the translated one.
    if (framework::MainFrame* frame = application ? application->GetMainFrame() : nullptr;
        frame && !graph.timeMessage.empty()) {
        frame->SetMessageText(
            Velkaro::tr("No person of this graph has a birth year: it is laid "
                        "out by generations."));
    }
    return true;
}

bool OpenWindowOfGraph(QWidget* owner, CVelkaroDoc& document) {
    if (!MayOpenGraphWindow(owner, document)) {
        return false;
    }
    CVelkaroApp* app = CVelkaroApp::Instance();
    // Without an application object or a graph template the frame is null, which takes the same
    // path as a failed creation.
    framework::ChildFrame* frame = app && app->m_pGraphTemplate
                                       ? app->m_pGraphTemplate->CreateNewFrame(&document, nullptr)
                                       : nullptr;
    if (!frame) {
        framework::ShowMessage(owner, Velkaro::tr(framework::kCommandFailedMessage), "Velkaro",
                               framework::MessageButtons::Ok, framework::MessageIcon::Error);
        return false;
    }
    app->m_pGraphTemplate->InitialUpdateFrame(frame, &document, true);
    frame->showMaximized();
    return true;
}

bool OpenGraphWindowFrom(QWidget* owner, CVelkaroDoc& document,
                         const C3DFilterDialogValue& settings, std::int32_t person) {
    // Checked here because OpenGraphWindow hands the number to the layout as it is.
    if (person < 0 || static_cast<std::size_t>(person) >= document.m_persons.size()) {
        return false;
    }
    return OpenGraphWindow(owner, document, settings, person);
}

bool OpenRelationshipWindow(QWidget* owner, CVelkaroDoc& document, const FamilyLinks& links,
                            std::int32_t a, std::int32_t b) {
    const Relationship relationship = FindRelationship(links, a, b);
    if (relationship.kind == Relationship::Kind::Unrelated) {
        framework::ShowMessage(
            owner,
            QString::fromStdString(RelationshipSentence(
                links, relationship, a, b, ProgramTextLanguage(), NameMarks::Isolated)) +
                ".",
            "Velkaro", framework::MessageButtons::Ok, framework::MessageIcon::Information);
        return false;
    }
    GraphRequest request;
    request.persons = &document.m_persons;
    request.lives = document.m_lifeEvents;
    request.ties = document.m_parentTies;
    // A copy: the label language set next stays in the request, and the document's own settings do
    // not change.
    request.settings = document.m_settings;
    request.settings.m_labelLanguage = ProgramTextLanguage();
    request.relationship.emplace(a, b);
    document.SetGraph(LayOutGraph(request));
    return OpenWindowOfGraph(owner, document);
}

bool ShowInPersonList(CVelkaroDoc& document, std::int32_t person) {
    if (person < 0 || static_cast<std::size_t>(person) >= document.m_persons.size()) {
        return false;
    }
    for (framework::View* view : document.GetViews()) {
        auto* list = dynamic_cast<CVelkaroView*>(view);
        if (!list || !list->GetModel()) {
            continue;
        }
        PersonListModel& model = *list->GetModel();
        // A row below 0 means the person is not among the rows shown. Closing the find bar can
        // change the rows, so the row is looked up afresh afterwards; if it is still negative, the
        // function gives up.
        if (model.RowOf(static_cast<std::size_t>(person)) < 0) {
            list->GetFindBar()->Close();  // the search hid them: everybody again
        }
        const int row = model.RowOf(static_cast<std::size_t>(person));
        if (row < 0) {
            return false;
        }
        // The window is activated before the table takes the focus, so that the keyboard ends up
        // in the list. A list outside an MDI area skips this and still gets its selection.
        if (auto* frame = qobject_cast<QMdiSubWindow*>(list->parentWidget())) {
            if (frame->mdiArea()) {
                frame->mdiArea()->setActiveSubWindow(frame);
            }
        }
        QTableView* table = list->GetTable();
        const QModelIndex index = model.index(row, 0);
        table->selectionModel()->setCurrentIndex(
            index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        table->scrollTo(index);
        table->setFocus(Qt::OtherFocusReason);
        return true;
    }
    return false;
}
