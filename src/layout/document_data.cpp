#include "layout/document_data.h"

void VelkaroDocData::DeleteContents() {
    m_graphPersons.clear();
    FamilyData::DeleteContents();
}

void VelkaroDocData::DeleteGraph() {
    // The memory too: a graph may have taken gigabytes.
    decltype(m_graphPersons)().swap(m_graphPersons);
    decltype(m_graphRelationships)().swap(m_graphRelationships);
}
