#include "layout/document_data.h"

void CVelkaroDocData::DeleteContents() {
    m_graphPersons.clear();
    CFamilyData::DeleteContents();
}

void CVelkaroDocData::DeleteGraph() {
    // The memory too: a graph may have taken gigabytes.
    decltype(m_graphPersons)().swap(m_graphPersons);
    decltype(m_graphRelationships)().swap(m_graphRelationships);
}
