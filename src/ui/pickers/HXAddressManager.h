#pragma once

#include <QJsonArray>
#include <QString>
#include <mutex>

// The address list of the province, city and county picker, read once from
// the bundled resource: an array of provinces {"state": name, "cities":
// [{"city": name, "areas": [county names]}]}, in display order. Any thread.
class HXAddressManager {
public:
    static HXAddressManager& shareInstance();

    // Read on first use; while the resource cannot be read the answer is
    // empty and the next call tries again.
    QJsonArray provinceDicAry();

    // Where the list is read from (the bundled ":/address/address.json" by
    // default); a new path is read at the next call.
    void setResourcePath(const QString& path);

    HXAddressManager(const HXAddressManager&) = delete;
    HXAddressManager& operator=(const HXAddressManager&) = delete;

private:
    HXAddressManager();

    std::mutex mutex_;
    QString path_;
    QJsonArray provinces_;
    bool loaded_ = false;
};
