// Graph records written out in tests.
#pragma once

#include "layout/graph_records.h"

// Sets the kind and both end points; any other field keeps what default construction leaves in it.
inline CGraphRelationship Line(char kind, float x1, float y1, float z1, float x2, float y2,
                               float z2) {
    CGraphRelationship line;
    line.m_kind = kind;
    line.m_x1 = x1, line.m_y1 = y1, line.m_z1 = z1;
    line.m_x2 = x2, line.m_y2 = y2, line.m_z2 = z2;
    return line;
}
