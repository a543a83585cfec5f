/*
 * Keeps a table keyed by operation name, which InjectedFault consults when an operation starts.
 * InjectFault and CountCalls overwrite the same entry, so a name either fails or is counted, and a
 * new request starts its count again from 0.
 */
#include "rm/faults.h"

#include <string>
#include <unordered_map>

namespace rm {

namespace {

struct Fault {
    Result code = kOk;
    int skip = 0;
    bool counting = false;  // only counts, fails nothing
    int calls = 0;
};

// One user-interface thread uses the layer; no locking.
std::unordered_map<std::string, Fault>& Faults() {
    static std::unordered_map<std::string, Fault> faults;
    return faults;
}

// While false, InjectedFault returns before it builds a string or searches the table.
bool g_anyFault = false;

}  // namespace

void InjectFault(std::string_view operation, Result code, int skip) {
    Faults()[std::string(operation)] = Fault{code, skip};
    g_anyFault = true;
}

void CountCalls(std::string_view operation) {
    Fault& fault = Faults()[std::string(operation)];
    fault = Fault{};
    fault.counting = true;
    g_anyFault = true;
}

int CallsOf(std::string_view operation) {
    const auto found = Faults().find(std::string(operation));
    return found == Faults().end() ? 0 : found->second.calls;
}

void ClearFaults() {
    Faults().clear();
    g_anyFault = false;
}

Result InjectedFault(std::string_view operation) {
    if (!g_anyFault) {
        return kOk;
    }
    const auto found = Faults().find(std::string(operation));
    if (found == Faults().end()) {
        return kOk;
    }
    ++found->second.calls;
    if (found->second.counting) {
        return kOk;
    }
    // With skip at 2, two calls pass while it falls to 0, and the third returns the code.
    if (found->second.skip > 0) {
        --found->second.skip;
        return kOk;
    }
    return found->second.code;
}

}  // namespace rm
