// The 3D window's mouse: the person under the pointer named in the status bar and a tooltip,
// a click selecting their card (Escape clears it), the wheel zooming towards the pointer.
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>

#include "base/translation.h"
#include "family/person_name.h"
#include "family/text_encoding.h"
#include "framework/application.h"
#include "framework/document.h"
#include "framework/frames.h"
#include "framework/modal_dialog.h"
#include "layout/document_data.h"
#include "scene/c3d_view.h"
#include "scene/command_ids.h"
#include "scene/graph_find_dialog.h"

// Links the pointer to persons in three steps: a widget position becomes a card index, CardNumber
// turns that into an index into the document's persons, and the outcome goes to the status bar,
// the tooltip or TellItemChosen. Card index and person number are separate counts, and a negative
// number is handled as a card without a person. m_hoveredCard and m_yearShown record what hovering
// last put on display, so HoverAt and ForgetHoveredCard must keep both in step with the status
// text. Choosing a person by click, search or context menu ends in TellItemChosen.
std::optional<std::size_t> C3DView::CardAtPoint(QPointF point) const {
    if (!m_scene) {
        return std::nullopt;
    }
    // The viewport counts the screen's pixels, the widget its own units.
    const qreal ratio = devicePixelRatioF();
    return m_scene->CardAt(static_cast<int>(point.x() * ratio),
                           static_cast<int>(point.y() * ratio));
}

// Gives one line such as "Name, b. 1850, d. 1910 (number 12)", leaving out a date that is empty.
// No scene counts as number -1, which like a number past the end of the persons yields "Unknown
// Person" instead of an index out of range.
QString C3DView::DescribeCard(std::size_t card) const {
    const auto* document = dynamic_cast<const VelkaroDocData*>(GetDocument());
    const std::int32_t number = m_scene ? m_scene->CardNumber(card) : -1;
    if (!document || number < 0 || static_cast<std::size_t>(number) >= document->m_persons.size()) {
        return Velkaro::tr("Unknown Person");
    }
    const CPerson& person = document->m_persons[static_cast<std::size_t>(number)];
    // simplified() turns line breaks and runs of blanks inside a date into single spaces, which
    // keeps the description on one line.
    auto text = [](const std::string& bytes) {
        return QString::fromStdString(DecodeForDisplay(bytes)).simplified();
    };
    // The name set apart, so that a right-to-left name keeps the line's order.
    QString description = QString::fromStdString(Isolated(DisplayName(person)));
    if (!person.m_birthDate.empty()) {
        description += Velkaro::tr(", b. ") + text(person.m_birthDate);
    }
    if (!person.m_deathDate.empty()) {
        description += Velkaro::tr(", d. ") + text(person.m_deathDate);
    }
    return description + Velkaro::tr(" (number %1)").arg(number);
}

// Does nothing when the top-level window is not a MainFrame, so callers need not check where the
// view sits.
void C3DView::SetStatusText(const QString& text) {
    if (auto* main = dynamic_cast<framework::MainFrame*>(window())) {
        main->SetMessageText(text);
    }
}

void C3DView::HoverAt(QPointF point) {
    const std::optional<std::size_t> card = CardAtPoint(point);
    // In time, the status bar names the year at the pointer's height over empty space.
    if (!card && m_scene && m_scene->YearAtOrigin()) {
        const qreal ratio = devicePixelRatioF();
        if (const std::optional<int> year = m_scene->YearAtPixel(
                static_cast<int>(point.x() * ratio), static_cast<int>(point.y() * ratio))) {
            // The card is forgotten here too; otherwise moving from the year back onto the same
            // card would look like no change once m_yearShown is cleared.
            if (m_hoveredCard) {
                m_hoveredCard.reset();
                QToolTip::hideText();
            }
            // Marks the status bar as holding a year. If the pointer then reaches a spot with
            // neither card nor year, card and m_hoveredCard are both empty and equal, and only
            // this flag gets past the test below to restore the idle message.
            m_yearShown = true;
            SetStatusText(Velkaro::tr("Year at the pointer: %1").arg(*year));
            return;
        }
    }
    // Moves within one card stop here, so its description is not built and its tooltip not shown
    // again for each mouse event.
    if (card == m_hoveredCard && !m_yearShown) {
        return;
    }
    m_yearShown = false;
    m_hoveredCard = card;
    if (!card) {
        SetStatusText(Velkaro::tr(framework::kIdleMessage));
        QToolTip::hideText();
        return;
    }
    const QString description = DescribeCard(*card);
    SetStatusText(description);
    QToolTip::showText(mapToGlobal(point.toPoint()), description, this);
}

void C3DView::leaveEvent(QEvent* event) {
    ForgetHoveredCard();
    framework::View::leaveEvent(event);
}

// Acts only if hovering has put something on display, so a message set by another command, such as
// a finished export, is not replaced by the idle text.
void C3DView::ForgetHoveredCard() {
    if (m_hoveredCard || m_yearShown) {
        m_hoveredCard.reset();
        m_yearShown = false;
        SetStatusText(Velkaro::tr(framework::kIdleMessage));
        QToolTip::hideText();
    }
}

// A click on empty space passes an empty value to SelectCard and announces nobody; a card without
// a person is selected but not announced.
void C3DView::ClickAt(QPointF point) {
    if (m_scene) {
        const std::optional<std::size_t> card = CardAtPoint(point);
        m_scene->SelectCard(card);
        // The Person panel follows the card chosen.
        if (card && m_scene->CardNumber(*card) >= 0) {
            TellItemChosen(m_scene->CardNumber(*card));
        }
    }
}

void C3DView::wheelEvent(QWheelEvent* event) {
    if (!m_scene) {
        return;
    }
    // Qt reports 120 for one notch of a common wheel: 120 gives 1 step, -240 gives -2, and a fine
    // wheel's 30 gives 0.25. The cast comes before the division so that such fractions survive.
    const float steps = static_cast<float>(event->angleDelta().y()) / 120;
    const qreal ratio = devicePixelRatioF();
    m_scene->ZoomTowards(static_cast<int>(event->position().x() * ratio),
                         static_cast<int>(event->position().y() * ratio), steps);
    event->accept();
}

void C3DView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        DoubleClickAt(event->position());
    }
    event->accept();
}

// Needs a card under the pointer, a person behind it and an m_openFrom to call; lacking one of
// these, the double click does nothing.
void C3DView::DoubleClickAt(QPointF point) {
    const std::optional<std::size_t> card = CardAtPoint(point);
    if (!card || !m_openFrom) {
        return;
    }
    const std::int32_t person = m_scene->CardNumber(*card);
    if (person >= 0) {
        // The new window opens once this window's mouse events are over. Everything it needs
        // is copied, for this window may be gone by then.
        const C3DFilterDialogValue settings = m_scene->GetGraph().settings;
        QTimer::singleShot(0, this,
                           [open = m_openFrom, person, settings] { open(person, settings); });
    }
}

void C3DView::OnFindPerson() {
    const auto* document = dynamic_cast<const VelkaroDocData*>(GetDocument());
    if (!m_scene || !document) {
        return;
    }
    // The search and the marks are built at the first use and kept for later ones. m_inGraph has
    // one entry per person of the document: with seven persons and cards for numbers 2 and 5 it
    // reads 0 0 1 0 0 1 0.
    if (!m_search) {
        m_search = std::make_unique<PersonSearch>(document->m_persons);
        m_inGraph.assign(document->m_persons.size(), 0);
        for (std::size_t card = 0; card < m_scene->CardCount(); ++card) {
            const std::int32_t number = m_scene->CardNumber(card);
            if (number >= 0 && static_cast<std::size_t>(number) < m_inGraph.size()) {
                m_inGraph[static_cast<std::size_t>(number)] = 1;
            }
        }
    }
    GraphFindDialog dialog(document->m_persons, *m_search, m_inGraph, this,
                           m_scene->YearAtOrigin().has_value());
    framework::ModalDialog<GraphFindDialog>::Show(dialog);
    if (dialog.result() != QDialog::Accepted) {
        return;
    }
    // A chosen year takes precedence over a chosen person; a negative Chosen() means no person was
    // picked.
    if (const std::optional<int> year = dialog.ChosenYear()) {
        m_scene->FlyToYear(*year);
    } else if (dialog.Chosen() >= 0) {
        FlyToPerson(dialog.Chosen());
    }
}

// Walks the cards in order and takes the first with this number, so a person with several cards is
// always shown at the lowest index. If that flight is refused the search ends with false, and the
// person is not announced.
bool C3DView::FlyToPerson(std::int32_t person) {
    if (!m_scene) {
        return false;
    }
    for (std::size_t card = 0; card < m_scene->CardCount(); ++card) {
        if (m_scene->CardNumber(card) == person) {
            // The person found is the one chosen, as a click chooses one.
            if (!m_scene->FlyToCard(card)) {
                return false;
            }
            TellItemChosen(person);
            return true;
        }
    }
    return false;
}

void C3DView::contextMenuEvent(QContextMenuEvent* event) {
    // A menu opened from the keyboard has no meaningful pointer position, so it applies to the
    // selected card.
    const std::optional<std::size_t> card =
        event->reason() == QContextMenuEvent::Mouse
            ? CardAtPoint(event->pos())
            : (m_scene ? m_scene->SelectedCard() : std::nullopt);
    if (!m_scene || !card || m_scene->CardNumber(*card) < 0) {
        return;
    }
    // The menu's commands carry an id but no card, so the card is selected and announced before
    // the menu opens.
    m_scene->SelectCard(*card);
    TellItemChosen(m_scene->CardNumber(*card));
    SetStatusText(DescribeCard(*card));
    QMenu menu(this);
    // Builds a handler holding its own copy of the id, since the parameter is gone by the time the
    // action fires. The application is looked up only then.
    const auto command = [](int id) {
        return [id] {
            if (framework::Application* application = framework::Application::Instance()) {
                application->RouteCommand(id);
            }
        };
    };
    menu.addAction(Velkaro::tr("&Relationship..."), this, command(ID_RELATIONSHIP));
    menu.addAction(Velkaro::tr("Show in Person &List"), this, command(ID_SHOW_IN_LIST));
    menu.exec(event->reason() == QContextMenuEvent::Mouse ? event->globalPos()
                                                          : mapToGlobal(rect().center()));
    event->accept();
}
