#pragma once

#include <string>

namespace engine {

/// What the game knows of the device it runs on.
struct DeviceInfo {
    std::string platformName;  ///< "Linux" here; "Android", "iPhone OS" when pretending
    std::string model;         ///< the machine's product name, "PC" when unknown
    std::string environment;   ///< "device", or "simulator" when pretending
    std::string deviceId;      ///< stable for this installation, never the raw machine id
};

}  // namespace engine
