#include "layout/document_data.h"

void CVelkaroDocData::DeleteContents() {
    m_graphPersons.clear();
    CFamilyData::DeleteContents();
}

void CVelkaroDocData::DeleteGraph() {
    m_graphPersons.clear();
    m_graphRelationships.clear();
}
