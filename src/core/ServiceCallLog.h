#pragma once

#include <QString>
#include <QStringList>

namespace core {

// What the stand-ins of services that later work replaces were asked to do, in
// order ("VQSocketService start"), so that launch and the lifecycle can be
// followed before those services exist. Safe from any thread. Only the most
// recent calls are kept.
class ServiceCallLog {
public:
    static void record(const QString& call);
    static QStringList calls();
    static void clear();

    static constexpr int Capacity = 1000;

    ServiceCallLog() = delete;
};

} // namespace core
