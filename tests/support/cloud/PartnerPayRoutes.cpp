#include "support/cloud/PartnerPayRoutes.h"

#include <QJsonValue>

namespace testsupport {

namespace {

QJsonObject reply(int code, const QString& message)
{
    return {{QStringLiteral("code"), code}, {QStringLiteral("msg"), message}};
}

} // namespace

PartnerPayRoutes::PartnerPayRoutes(StandinCloud& partner)
{
    const auto state = state_;
    auto record = [state](const QString& path, const StandinCloud::Request& request) {
        std::lock_guard lock(state->mutex);
        state->calls.append({path, request.json()});
        return ++state->serial;
    };
    auto next = [state](QList<Outcome> State::*queue) {
        std::lock_guard lock(state->mutex);
        QList<Outcome>& list = (*state).*queue;
        return list.isEmpty() ? Outcome::success() : list.takeFirst();
    };
    partner.route(QStringLiteral("zqv/member/pay"), [record, next](const StandinCloud::Request& request) {
        const int serial = record(QStringLiteral("member/pay"), request);
        const Outcome outcome = next(&State::member);
        if (outcome.kind != Outcome::Kind::Success)
            return StandinCloud::Answer::json(reply(500, outcome.message));
        QJsonObject answer = reply(100, QStringLiteral("ok"));
        answer.insert(QStringLiteral("trade_no"), QStringLiteral("T%1").arg(serial));
        return StandinCloud::Answer::json(answer);
    });
    partner.route(QStringLiteral("zqv/card/consume"), [record, next](const StandinCloud::Request& request) {
        const int serial = record(QStringLiteral("card/consume"), request);
        const Outcome outcome = next(&State::cards);
        if (outcome.kind == Outcome::Kind::LackOfBalance) {
            QJsonObject answer = reply(144, outcome.message);
            answer.insert(QStringLiteral("balance"), outcome.balance);
            return StandinCloud::Answer::json(answer);
        }
        if (outcome.kind == Outcome::Kind::Failure)
            return StandinCloud::Answer::json(reply(500, outcome.message));
        QJsonObject answer = reply(100, QStringLiteral("ok"));
        answer.insert(QStringLiteral("orderid"), QStringLiteral("C%1").arg(serial));
        answer.insert(QStringLiteral("cardType"), QStringLiteral("1"));
        answer.insert(QStringLiteral("balance"), QStringLiteral("10000"));
        return StandinCloud::Answer::json(answer);
    });
    for (const QString& path : {QStringLiteral("member/refund"), QStringLiteral("card/reverse")})
        partner.route(QStringLiteral("zqv/") + path, [record, path](const StandinCloud::Request& request) {
            record(path, request);
            return StandinCloud::Answer::json(reply(100, QStringLiteral("ok")));
        });
}

void PartnerPayRoutes::scriptMember(const QList<Outcome>& outcomes)
{
    std::lock_guard lock(state_->mutex);
    state_->member = outcomes;
}

void PartnerPayRoutes::scriptCards(const QList<Outcome>& outcomes)
{
    std::lock_guard lock(state_->mutex);
    state_->cards = outcomes;
}

QList<PartnerPayRoutes::Call> PartnerPayRoutes::calls() const
{
    std::lock_guard lock(state_->mutex);
    return state_->calls;
}

QStringList PartnerPayRoutes::summary() const
{
    QStringList out;
    for (const Call& call : calls()) {
        const QString what = call.body.contains(QStringLiteral("part")) ? call.body.value(QStringLiteral("part")).toString()
                                                                        : call.body.value(QStringLiteral("ctno")).toString();
        out << QStringLiteral("%1 %2").arg(call.path, what);
    }
    return out;
}

} // namespace testsupport
