// Small families built in tests, and compact ways to state expected graph records.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "layout/document_data.h"
#include "layout/graph_layout.h"

class TestDocument : public VelkaroDocData {
public:
    // Adds a person numbered by position; returns the number.
    int Add(const std::string& name, const std::string& sex, int childFamily,
            std::initializer_list<int> spouseFamilies = {}, const std::string& birth = " ");
    void Start(int number);
};

// A placed person as the tests state it: position and first name.
struct Placed {
    float x, y, z;
    std::string name;
    bool operator==(const Placed&) const = default;
};

struct Line {
    char kind;
    float x1, y1, z1, x2, y2, z2;
    bool operator==(const Line&) const = default;
};

std::vector<Placed> PlacedPersons(std::span<const CGraphPerson> persons);
std::vector<Line> Lines(std::span<const CGraphRelationship> relationships);
// The records of a graph, or of a document's last graph.
inline std::vector<Placed> PlacedPersons(const Graph& graph) {
    return PlacedPersons(graph.persons);
}
inline std::vector<Line> Lines(const Graph& graph) {
    return Lines(graph.relationships);
}
inline std::vector<Placed> PlacedPersons(const VelkaroDocData& document) {
    return PlacedPersons(document.m_graphPersons);
}
inline std::vector<Line> Lines(const VelkaroDocData& document) {
    return Lines(document.m_graphRelationships);
}

void PrintTo(const Placed& p, std::ostream* os);
void PrintTo(const Line& l, std::ostream* os);
