// The 3D graph of a relationship: the persons of its path placed as the layouts place persons
// (a generation a unit of y, parents above; marriages a unit of z behind), the lines between
// them marked as the path's, and the other nearest common ancestors beside the one the path
// goes through. Going up from the first person, over the top and down to the second, each turn
// moves the line on along x, so that the two lines of descent stand apart under their common
// ancestors.
#pragma once

#include "kinship/relationship.h"
#include "layout/graph.h"

// The settings of a relationship's graph window: `base` (labels, spacing, background) as a
// bloodline graph from the first person.
C3DFilterDialogValue RelationshipGraphSettings(const FamilyLinks& links,
                                               const C3DFilterDialogValue& base,
                                               std::int32_t first);

// The relationship's graph, noting whose it is; labels as `settings` show them. No records
// for an unrelated pair.
Graph LayOutRelationship(const FamilyLinks& links, const Relationship& relationship,
                         const C3DFilterDialogValue& settings);
