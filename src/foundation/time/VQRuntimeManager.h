#pragma once

#include <functional>

// Wraps a unit of work whose running time is of interest.
class VQRuntimeManager {
public:
    // Runs the work once on the calling thread and returns when it has finished.
    static void computeRuntimeWithBlock(const std::function<void()>& block);

    VQRuntimeManager() = delete;
};
