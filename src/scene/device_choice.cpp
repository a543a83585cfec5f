/*
 * Filters the enumerated devices into the menu table and picks the preferred one in the same pass.
 * The two chosen flags describe the row at current, so they have a meaning only once current is no
 * longer -1.
 */
#include "scene/device_choice.h"

#include <algorithm>

namespace {

bool RendersAtDepth(const rm::DeviceInfo& device, int displayBits) {
    // The depths a device can be asked about; any other display depth matches nothing.
    static constexpr int kKnownDepths[] = {1, 2, 4, 8, 16, 24, 32};
    if (std::find(std::begin(kKnownDepths), std::end(kKnownDepths), displayBits) ==
        std::end(kKnownDepths)) {
        return false;
    }
    return std::find(device.renderDepths.begin(), device.renderDepths.end(), displayBits) !=
           device.renderDepths.end();
}

}  // namespace

DriverTable ChooseDrivers(const std::vector<rm::DeviceInfo>& devices, int displayBits) {
    DriverTable table;
    bool chosenIsHardware = false;
    bool chosenIsMono = false;
    for (const rm::DeviceInfo& device : devices) {
        if (!RendersAtDepth(device, displayBits) || device.name.find("Ramp") != std::string::npos ||
            device.name.find("Ref") != std::string::npos) {
            continue;
        }
        const int index = static_cast<int>(table.names.size());
        table.names.push_back(device.name.substr(0, 49));
        table.identifiers.push_back(device.identifier);
        const bool hardware = device.hardware;
        const bool mono = device.colorModel == rm::ColorModel::Mono;
        // Example: software colour, software mono, hardware colour, hardware mono move current
        // through 0, 1, 2 and 3; a software device after them changes nothing.
        bool choose = false;
        if (table.current == -1) {
            choose = true;
        } else if (hardware) {
            choose = !chosenIsHardware || (mono && !chosenIsMono);
        } else {
            choose = !chosenIsHardware && mono && !chosenIsMono;
        }
        if (choose) {
            table.current = index;
            chosenIsHardware = hardware;
            chosenIsMono = mono;
        }
        // Tested after the choice, so that the fifth device kept can still become current; devices
        // beyond it are not looked at.
        if (static_cast<int>(table.names.size()) == kMaxDrivers) {
            break;
        }
    }
    return table;
}
