// A test hook: makes chosen retained-mode operations fail with chosen codes, so that the
// failure paths of the code above this layer can be tested.
#pragma once

#include <string_view>

#include "rm/result.h"

namespace rm {

// From now on, the `skip`-th call after this one (0: the next) of `operation` ("Frame::
// SetPosition", "Root::CreateFrame", ...) fails with `code`, and so does every call after it
// until ClearFaults.
void InjectFault(std::string_view operation, Result code, int skip = 0);
void ClearFaults();

// From now on (until ClearFaults), counts the calls of `operation`; CallsOf says how many.
void CountCalls(std::string_view operation);
int CallsOf(std::string_view operation);

// What a call of `operation` returns before doing anything: kOk unless a fault was injected.
Result InjectedFault(std::string_view operation);

}  // namespace rm

// First line of every operation of the layer: returns the injected fault, if any.
#define RM_RETURN_IF_FAULT(operation)                                                       \
    if (const ::rm::Result rmFault = ::rm::InjectedFault(operation); ::rm::Failed(rmFault)) \
    return rmFault
