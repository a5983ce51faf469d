#pragma once

#include "support/cloud/StandinCloud.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>

namespace testsupport {

// The cloud's coupon-use endpoint ("auth/promotioncouponcode/use/") on a
// stand-in, as a test scripts it: every report's body and arrival time is
// recorded, each answer comes after `answerDelayMs` (so reports sent side by
// side would overlap), and the next reports get the scripted outcomes, then
// success.
class CouponUseRoute {
public:
    enum class Outcome { Success, ErrorAnswer };
    struct Report {
        QJsonObject body;
        StandinCloud::TimePoint receivedAt;
        Outcome outcome = Outcome::Success;
    };

    static inline const QString kPath = QStringLiteral("auth/promotioncouponcode/use");

    explicit CouponUseRoute(StandinCloud& cloud, int answerDelayMs = 40);

    void script(const QList<Outcome>& outcomes);
    QList<Report> reports() const;
    // The codes of the reports, in arrival order.
    QStringList codes() const;
    // Whether each report arrived only after the one before it was answered.
    bool oneAtATime() const;

    // Dispatch rows that send every API context to a loopback port nobody
    // listens on, so a request is refused before it reaches any cloud.
    static QJsonArray refusingDispatchRows(const StandinCloud& cloud);

private:
    struct State {
        mutable std::mutex mutex;
        QList<Outcome> script;
        QList<Report> reports;
    };
    StandinCloud& cloud_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

} // namespace testsupport
