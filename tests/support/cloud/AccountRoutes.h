#pragma once

#include "support/cloud/StandinCloud.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <mutex>

namespace testsupport {

// New store accounts and what stores add from the device, kept in memory
// behind a stand-in's routes.
//
// "userRegister/userRegisterForClient/" (unsigned) makes the account known to
// the stand-in, so it can then sign in with its password; an account the
// stand-in knows already is refused with code 1005 "账号已存在".
// "auth/user/update/info" (signed with the password) stores the information,
// which "auth/user/get/info/" then answers. "auth/pad/products/insertorupdate/"
// and "pos/v1/product/batchAddCategory" keep what they get, or refuse it with
// code 3101 / 3102 while refusal is switched on.
class AccountBook {
public:
    // Installs the routes; the test keeps the shared pointer while requests run.
    static std::shared_ptr<AccountBook> install(StandinCloud& cloud);

    QStringList registered() const;
    QList<QJsonObject> products() const;   // each "sdkProducts" element, in order
    QList<QJsonObject> categories() const; // each "productCategorys" element, in order
    void refuseProducts(bool refuse);
    void refuseCategories(bool refuse);

private:
    mutable std::mutex mutex_;
    QStringList registered_;
    QList<QJsonObject> products_;
    QList<QJsonObject> categories_;
    bool refuseProducts_ = false;
    bool refuseCategories_ = false;
};

} // namespace testsupport
