#include "support/cloud/AccountRoutes.h"

#include <QJsonArray>
#include <QJsonValue>

namespace testsupport {

namespace accountroutes_detail {

StandinCloud::Answer success()
{
    return StandinCloud::Answer::json({{QStringLiteral("status"), QStringLiteral("success")},
                                       {QStringLiteral("errorCode"), 0},
                                       {QStringLiteral("message"), QStringLiteral("操作成功")}});
}

StandinCloud::Answer fail(int code, const QString& message)
{
    return StandinCloud::Answer::json({{QStringLiteral("status"), QStringLiteral("fail")},
                                       {QStringLiteral("errorCode"), code},
                                       {QStringLiteral("message"), message}});
}

} // namespace accountroutes_detail

namespace accountroutes = accountroutes_detail;

std::shared_ptr<AccountBook> AccountBook::install(StandinCloud& cloud)
{
    auto book = std::make_shared<AccountBook>();
    std::weak_ptr<AccountBook> weak = book;
    StandinCloud* stand = &cloud;

    cloud.route(QStringLiteral("userRegister/userRegisterForClient"), [weak, stand](const StandinCloud::Request& r) {
        const auto self = weak.lock();
        const QJsonObject body = r.json();
        const QString account = body.value(QStringLiteral("account")).toString();
        const QString password = body.value(QStringLiteral("password")).toString();
        if (!self || account.isEmpty() || password.isEmpty())
            return accountroutes::fail(1001, QStringLiteral("参数错误"));
        if (stand->hasAccount(account))
            return accountroutes::fail(1005, QStringLiteral("账号已存在"));
        stand->addAccount(account, password);
        std::lock_guard lock(self->mutex_);
        self->registered_ << account;
        return accountroutes::success();
    });

    cloud.route(QStringLiteral("auth/user/update/info"), [stand](const StandinCloud::Request& r) {
        if (!r.signatureValid)
            return accountroutes::fail(1004, QStringLiteral("账号或密码错误"));
        QJsonObject info = r.json();
        const QString account = info.value(QStringLiteral("account")).toString();
        info.remove(QStringLiteral("account"));
        stand->setAccountInfo(account, info);
        return accountroutes::success();
    });

    cloud.route(QStringLiteral("auth/pad/products/insertorupdate"), [weak](const StandinCloud::Request& r) {
        const auto self = weak.lock();
        if (!self)
            return accountroutes::fail(1001, QStringLiteral("参数错误"));
        std::lock_guard lock(self->mutex_);
        if (self->refuseProducts_)
            return accountroutes::fail(3101, QStringLiteral("商品保存失败"));
        for (const QJsonValue& product : r.json().value(QStringLiteral("sdkProducts")).toArray())
            self->products_ << product.toObject();
        return accountroutes::success();
    });

    cloud.route(QStringLiteral("pos/v1/product/batchAddCategory"), [weak](const StandinCloud::Request& r) {
        const auto self = weak.lock();
        if (!self)
            return accountroutes::fail(1001, QStringLiteral("参数错误"));
        std::lock_guard lock(self->mutex_);
        if (self->refuseCategories_)
            return accountroutes::fail(3102, QStringLiteral("分类保存失败"));
        for (const QJsonValue& category : r.json().value(QStringLiteral("productCategorys")).toArray())
            self->categories_ << category.toObject();
        return accountroutes::success();
    });
    return book;
}

QStringList AccountBook::registered() const
{
    std::lock_guard lock(mutex_);
    return registered_;
}

QList<QJsonObject> AccountBook::products() const
{
    std::lock_guard lock(mutex_);
    return products_;
}

QList<QJsonObject> AccountBook::categories() const
{
    std::lock_guard lock(mutex_);
    return categories_;
}

void AccountBook::refuseProducts(bool refuse)
{
    std::lock_guard lock(mutex_);
    refuseProducts_ = refuse;
}

void AccountBook::refuseCategories(bool refuse)
{
    std::lock_guard lock(mutex_);
    refuseCategories_ = refuse;
}

} // namespace testsupport
