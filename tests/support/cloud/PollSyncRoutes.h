#pragma once

#include "support/cloud/StandinCloud.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>

namespace testsupport {

// The poll sync's four endpoints as a stateful cloud: start data, pages of
// waiting keys (each page hands out the next post-back key "pbk-1", "pbk-2"
// ...), changes by key, and a record of confirmed keys. A fetch asking more
// keys than `acceptedBatch` is answered with error 8001.
class PollSyncCloud {
public:
    // Routes the four endpoints of that stand-in to this object (which must outlive its use).
    void install(StandinCloud& cloud);

    void setInitData(int maxSize, const QString& postBackKey);
    // The key pages, in order; the last one says no page follows.
    void setKeyPages(const QList<QStringList>& pages);
    // The change the cloud holds for a key (a sync message with "key" and "syncTypeNumber").
    void setChange(const QString& key, const QJsonObject& change);
    // Larger fetches are refused with 8001; 0 accepts any size.
    void setAcceptedBatch(int keys);

    QStringList confirmedKeys() const;

private:
    StandinCloud::Answer keys(const StandinCloud::Request& request);
    StandinCloud::Answer changes(const StandinCloud::Request& request);

    mutable std::mutex mutex_;
    int maxSize_ = 16;
    QString initKey_ = QStringLiteral("pbk-0");
    QList<QStringList> pages_;
    int nextPage_ = 0;
    QMap<QString, QJsonObject> changes_;
    int acceptedBatch_ = 0;
    QStringList confirmed_;
};

} // namespace testsupport
