#include "support/cloud/CouponUseRoute.h"

#include <QHostAddress>
#include <QJsonValue>
#include <QTcpServer>

namespace testsupport {

CouponUseRoute::CouponUseRoute(StandinCloud& cloud, int answerDelayMs) : cloud_(cloud)
{
    const auto state = state_;
    cloud.route(kPath, [state, answerDelayMs](const StandinCloud::Request& request) {
        Outcome outcome = Outcome::Success;
        {
            std::lock_guard lock(state->mutex);
            if (!state->script.isEmpty())
                outcome = state->script.takeFirst();
            state->reports.append({request.json(), request.receivedAt, outcome});
        }
        QJsonObject answer{{QStringLiteral("status"), QStringLiteral("success")},
                           {QStringLiteral("errorCode"), 0},
                           {QStringLiteral("data"), QJsonObject()}};
        if (outcome == Outcome::ErrorAnswer) {
            answer = {{QStringLiteral("status"), QStringLiteral("fail")},
                      {QStringLiteral("errorCode"), 4301},
                      {QStringLiteral("message"), QStringLiteral("券码已使用")}};
        }
        StandinCloud::Answer reply = StandinCloud::Answer::json(answer);
        reply.delayMs = answerDelayMs;
        return reply;
    });
}

void CouponUseRoute::script(const QList<Outcome>& outcomes)
{
    std::lock_guard lock(state_->mutex);
    state_->script = outcomes;
}

QList<CouponUseRoute::Report> CouponUseRoute::reports() const
{
    std::lock_guard lock(state_->mutex);
    return state_->reports;
}

QStringList CouponUseRoute::codes() const
{
    QStringList list;
    for (const Report& report : reports())
        list.append(report.body.value(QStringLiteral("code")).toString());
    return list;
}

bool CouponUseRoute::oneAtATime() const
{
    const auto sent = cloud_.requests(kPath);
    for (qsizetype i = 1; i < sent.size(); ++i) {
        if (sent.at(i).receivedAt < sent.at(i - 1).answeredAt)
            return false;
    }
    return true;
}

QJsonArray CouponUseRoute::refusingDispatchRows(const StandinCloud& cloud)
{
    // A port that was free a moment ago and is closed again.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const int deadPort = probe.serverPort();
    probe.close();
    QJsonArray rows = cloud.defaultDispatchRows();
    for (QJsonValueRef row : rows) {
        QJsonObject object = row.toObject();
        if (object.value(QStringLiteral("port")).toInt() == cloud.port())
            object.insert(QStringLiteral("port"), deadPort);
        row = object;
    }
    return rows;
}

} // namespace testsupport
