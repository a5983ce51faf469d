#pragma once

#include "support/cloud/StandinCloud.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>

namespace testsupport {

// The partner chain's pay services on a stand-in made with Options::partner:
// member-code parts ("zqv/member/pay"), card consumptions ("zqv/card/consume")
// and their reversals. Each payment request takes the next scripted outcome
// of its service, then success; every request is recorded in arrival order.
class PartnerPayRoutes {
public:
    struct Outcome {
        enum class Kind { Success, LackOfBalance, Failure };
        Kind kind = Kind::Success;
        QString balance; // fen, with LackOfBalance
        QString message;
        static Outcome success() { return {}; }
        static Outcome lackOfBalance(const QString& balance) { return {Kind::LackOfBalance, balance, QStringLiteral("余额不足")}; }
        static Outcome failure(const QString& message) { return {Kind::Failure, QString(), message}; }
    };
    struct Call {
        QString path; // "member/pay", "member/refund", "card/consume", "card/reverse"
        QJsonObject body;
    };

    explicit PartnerPayRoutes(StandinCloud& partner);

    void scriptMember(const QList<Outcome>& outcomes);
    void scriptCards(const QList<Outcome>& outcomes);
    QList<Call> calls() const;
    // "path part-or-card" of every call, e.g. "member/pay vip_card", "card/reverse 8801".
    QStringList summary() const;

private:
    struct State {
        mutable std::mutex mutex;
        QList<Outcome> member;
        QList<Outcome> cards;
        QList<Call> calls;
        int serial = 0;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

} // namespace testsupport
