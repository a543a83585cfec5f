// Opening a 3D graph window: the layout of the document's persons with the settings given (or
// the graph of a relationship), what the user should know of it (a family loop, a graph cut at
// its limit, one beyond the memory budget), and the window. The options form's OK, a double
// click on a card in a 3D window and Relationship all open graphs this way.
#pragma once

#include <cstdint>

#include "layout/graph_settings.h"

class QWidget;
class CVelkaroDoc;
class FamilyLinks;

// Lays the graph of `startPerson` (a person number) out with `settings` (they become the
// document's) and opens its window; false when the user said no to a graph beyond the budget
// or the window could not be made (said).
bool OpenGraphWindow(QWidget* owner, CVelkaroDoc& document, const C3DFilterDialogValue& settings,
                     std::int32_t startPerson);

// The same graph type and options from another starting person (a person number).
bool OpenGraphWindowFrom(QWidget* owner, CVelkaroDoc& document,
                         const C3DFilterDialogValue& settings, std::int32_t person);

// The graph of how person `a` is related to person `b` in a window of its own (its settings
// those of a bloodline graph from `a`); false, after saying so, when they are not related.
// `links` are of the document's persons.
bool OpenRelationshipWindow(QWidget* owner, CVelkaroDoc& document, const FamilyLinks& links,
                            std::int32_t a, std::int32_t b);

// A window of the document's last graph, when the memory budget allows (or the user says so).
bool OpenWindowOfGraph(QWidget* owner, CVelkaroDoc& document);

// Brings the document's person list forward with `person` selected (a search that hides them
// is cleared); false when the document has no person list or no such person.
bool ShowInPersonList(CVelkaroDoc& document, std::int32_t person);
