#include "support/cloud/NoticeRoutes.h"

#include <QJsonArray>
#include <QJsonValue>

namespace testsupport {

namespace noticeroutes_detail {

StandinCloud::Answer fail(int code, const QString& message)
{
    return StandinCloud::Answer::json({{QStringLiteral("status"), QStringLiteral("fail")},
                                       {QStringLiteral("errorCode"), code},
                                       {QStringLiteral("message"), message}});
}

} // namespace noticeroutes_detail

namespace noticeroutes = noticeroutes_detail;

std::shared_ptr<NoticeBoard> NoticeBoard::install(StandinCloud& cloud)
{
    auto board = std::make_shared<NoticeBoard>();
    std::weak_ptr<NoticeBoard> weak = board;
    StandinCloud* stand = &cloud;

    cloud.route(QStringLiteral("pos/v1/notifiCation/queryNotifiCations"), [weak, stand](const StandinCloud::Request& r) {
        const auto self = weak.lock();
        const QJsonObject body = r.json();
        if (!self || !stand->hasAccount(body.value(QStringLiteral("account")).toString()))
            return noticeroutes::fail(1001, QStringLiteral("参数错误"));
        const QJsonObject cursor = body.value(QStringLiteral("postBackParameter")).toObject();
        const qsizetype start = cursor.value(QStringLiteral("parameterValue")).toString().toLongLong();
        std::lock_guard lock(self->mutex_);
        QJsonArray page;
        for (qsizetype i = start; i < self->notices_.size() && page.size() < self->pageSize_; ++i)
            page.append(self->notices_.at(i));
        QJsonObject data{{QStringLiteral("pageSize"), self->pageSize_}, {QStringLiteral("result"), page}};
        const qsizetype next = start + page.size();
        if (next < self->notices_.size()) {
            data.insert(QStringLiteral("postBackParameter"),
                        QJsonObject{{QStringLiteral("parameterType"), QStringLiteral("offset")},
                                    {QStringLiteral("parameterValue"), QString::number(next)}});
        }
        return StandinCloud::Answer::json(
            {{QStringLiteral("status"), QStringLiteral("success")}, {QStringLiteral("errorCode"), 0}, {QStringLiteral("data"), data}});
    });

    cloud.route(QStringLiteral("pos/v1_02/StoreSso/OauthToken"), [weak, stand](const StandinCloud::Request& r) {
        const auto self = weak.lock();
        if (!self || !stand->hasAccount(r.json().value(QStringLiteral("account")).toString()))
            return noticeroutes::fail(1004, QStringLiteral("账号或密码错误"));
        std::lock_guard lock(self->mutex_);
        return StandinCloud::Answer::json({{QStringLiteral("status"), QStringLiteral("success")},
                                           {QStringLiteral("errorCode"), 0},
                                           {QStringLiteral("result"), self->token_}});
    });
    return board;
}

void NoticeBoard::setNotices(const QList<QJsonObject>& notices)
{
    std::lock_guard lock(mutex_);
    notices_ = notices;
}

void NoticeBoard::setPageSize(int pageSize)
{
    std::lock_guard lock(mutex_);
    pageSize_ = pageSize;
}

void NoticeBoard::setToken(const QString& token)
{
    std::lock_guard lock(mutex_);
    token_ = token;
}

} // namespace testsupport
