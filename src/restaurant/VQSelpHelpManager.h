#pragma once

#include <memory>

class VQRestaurantTable;

// The self-service device's own table, as far as the dining cart asks for it:
// the self-service set-up installs it (none until then).
class VQSelpHelpManager {
public:
    // The device's own table, or nullptr.
    static std::shared_ptr<VQRestaurantTable> getSelpHelpTableInfo();
    static void setSelpHelpTableInfo(std::shared_ptr<VQRestaurantTable> table);

    VQSelpHelpManager() = delete;
};
