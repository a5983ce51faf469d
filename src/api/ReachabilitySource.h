#pragma once

#include <cstdint>
#include <functional>
#include <memory>

// Where the network's reachability comes from. Statuses: -1 not yet known,
// 0 not reachable, 1 reachable through a mobile network, 2 reachable through
// Wi-Fi (or any other link). A source reports on the main thread, once soon
// after start() and again at every change.
class ReachabilitySource {
public:
    using Report = std::function<void(std::int64_t status)>;

    virtual ~ReachabilitySource() = default;
    // Starts reporting to `report`, replacing the report of an earlier start.
    virtual void start(Report report) = 0;
    // The last status known (-1 before anything is known).
    virtual std::int64_t currentStatus() const = 0;

    // What is installed; without an installation the system's own monitor.
    static std::shared_ptr<ReachabilitySource> current();
    // Main thread; nullptr goes back to the system's monitor.
    static void install(std::shared_ptr<ReachabilitySource> source);
};
