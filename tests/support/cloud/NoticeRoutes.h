#pragma once

#include "support/cloud/StandinCloud.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <memory>
#include <mutex>

namespace testsupport {

// The store's message-centre notices and the web-page sign-in token.
//
// "pos/v1/notifiCation/queryNotifiCations" pages the notices `pageSize` at a
// time: the cursor {"parameterType": "offset", "parameterValue": "<index>"}
// names where the next page starts and is left out after the last page. An
// unknown account gets code 1001. "pos/v1_02/StoreSso/OauthToken" answers
// the token under the top-level "result" for a known account, code 1004
// otherwise.
class NoticeBoard {
public:
    static std::shared_ptr<NoticeBoard> install(StandinCloud& cloud);

    void setNotices(const QList<QJsonObject>& notices);
    void setPageSize(int pageSize);
    void setToken(const QString& token);

private:
    mutable std::mutex mutex_;
    QList<QJsonObject> notices_;
    int pageSize_ = 10;
    QString token_ = QStringLiteral("sso-token");
};

} // namespace testsupport
