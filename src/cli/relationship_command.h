// velkaro-cli relationship: how two persons of a family file are related.
#pragma once

#include <memory>

#include <ostream>
#include <string>
#include <vector>

#include "layout/document_data.h"

int RunRelationshipCommand(const std::vector<std::string>& args, std::ostream& out,
                           std::ostream& err);

// Loads the family and lays out the graph of how `a` is related to `b`, as the 3D window's
// relationship graph (bloodline type, `a` the starting person); false after saying why on
// `err` (no such person, not related).
bool LoadAndLayOutRelationship(const std::string& path, const C3DFilterDialogValue& settings,
                               std::int32_t a, std::int32_t b, std::shared_ptr<const Graph>& graph,
                               std::ostream& err, const std::string& command,
                               FamilyData* family = nullptr);

// "A,B": two person numbers.
bool ParsePersonPair(const std::string& text, std::int32_t& a, std::int32_t& b);
