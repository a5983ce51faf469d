#pragma once

#include "api/ReachabilitySource.h"

#include <QObject>

// Reachability from Qt's network information backend (NetworkManager on a
// Linux desktop). Where no backend loads, the link is taken as reachable:
// the cloud calls themselves then tell whether it really is.
class QtReachabilitySource final : public QObject, public ReachabilitySource {
    Q_OBJECT
public:
    QtReachabilitySource();

    void start(Report report) override;
    std::int64_t currentStatus() const override;

private:
    void deliver();

    Report report_;
    bool connected_ = false;
    std::int64_t status_ = -1;
};
