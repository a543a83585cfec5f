// Which rendering devices the 3D window offers in its "&3D Options" menu, and which one it
// uses: the rules of the device menu, apart from any window.
#pragma once

#include <string>
#include <vector>

#include "rm/device.h"

// At most this many devices are offered, as the menu's commands 1000 to 1004.
constexpr int kMaxDrivers = 5;
constexpr int kFirstDriverCommand = 1000;

struct DriverTable {
    // Names (cut to 49 bytes) and device identifiers, index = menu position.
    std::vector<std::string> names;
    std::vector<std::string> identifiers;
    // The index of the preferred device; -1 when none is usable.
    int current = -1;
};

// Keeps, in enumeration order, the devices that can render at the display's colour depth and
// whose names contain neither "Ramp" nor "Ref", up to five. The first kept device is chosen
// unless a later one is better: hardware beats software, and among devices of the same kind
// a mono colour model beats any other; ties keep the earlier one.
DriverTable ChooseDrivers(const std::vector<rm::DeviceInfo>& devices, int displayBits);
