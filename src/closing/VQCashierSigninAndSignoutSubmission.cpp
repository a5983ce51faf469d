#include "closing/VQCashierSigninAndSignoutSubmission.h"

#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/Keychain.h"
#include "platform/foundation/UserDefaults.h"

#include <QString>
#include <QVariantList>

#include <memory>

namespace vqcashiersigninandsignoutsubmission_detail {

const QString kListKey = QStringLiteral("CashierInfoListForNoSignin");
const QString kJobNumber = QStringLiteral("cashierJobNumber");
const QString kPassword = QStringLiteral("cashierPassword");
const QString kLoginDateTime = QStringLiteral("loginDateTime");

std::shared_ptr<platform::DispatchQueue> queue()
{
    static const std::shared_ptr<platform::DispatchQueue> q =
        platform::DispatchQueue::serial(QStringLiteral("CashierSigninAndSignoutSubmission"));
    return q;
}

// The keychain item of one pending sign-in's password.
QString passwordKey(const QVariantMap& signin)
{
    return QStringLiteral("%1.%2.%3")
        .arg(kListKey, signin.value(kJobNumber).toString().toLower(), signin.value(kLoginDateTime).toString());
}

bool sameSignin(const QVariantMap& a, const QVariantMap& b)
{
    return a.value(kJobNumber).toString().compare(b.value(kJobNumber).toString(), Qt::CaseInsensitive) == 0
        && a.value(kLoginDateTime).toString() == b.value(kLoginDateTime).toString();
}

} // namespace vqcashiersigninandsignoutsubmission_detail

void VQCashierSigninAndSignoutSubmission::processCashierInfoNoSignin(const QVariantMap& signin, bool insert)
{
    using namespace vqcashiersigninandsignoutsubmission_detail;
    if (signin.isEmpty())
        return;
    queue()->async([signin, insert] {
        platform::UserDefaults& defaults = platform::UserDefaults::standard();
        QVariantList list = defaults.object(kListKey).toList();
        qsizetype found = -1;
        for (qsizetype i = 0; i < list.size() && found < 0; ++i) {
            if (sameSignin(list.at(i).toMap(), signin))
                found = i;
        }
        if (!insert && found >= 0) {
            platform::Keychain::remove(passwordKey(list.at(found).toMap()));
            list.removeAt(found);
        } else if (insert && found < 0) {
            QVariantMap entry = signin;
            platform::Keychain::setString(passwordKey(entry), entry.take(kPassword).toString());
            list.append(entry);
        } else {
            return;
        }
        defaults.set(kListKey, list);
    });
}

void VQCashierSigninAndSignoutSubmission::clearPendingSignins()
{
    using namespace vqcashiersigninandsignoutsubmission_detail;
    queue()->sync([] {
        platform::UserDefaults& defaults = platform::UserDefaults::standard();
        for (const QVariant& entry : defaults.object(kListKey).toList())
            platform::Keychain::remove(passwordKey(entry.toMap()));
        defaults.remove(kListKey);
    });
}

QList<QVariantMap> VQCashierSigninAndSignoutSubmission::pendingSignins()
{
    using namespace vqcashiersigninandsignoutsubmission_detail;
    QList<QVariantMap> entries;
    queue()->sync([&entries] {
        for (const QVariant& entry : platform::UserDefaults::standard().object(kListKey).toList())
            entries.append(entry.toMap());
    });
    return entries;
}

QList<QVariantMap> VQCashierSigninAndSignoutSubmission::pendingSigninsWithPasswords()
{
    using namespace vqcashiersigninandsignoutsubmission_detail;
    QList<QVariantMap> entries;
    queue()->sync([&entries] {
        for (const QVariant& item : platform::UserDefaults::standard().object(kListKey).toList()) {
            QVariantMap entry = item.toMap();
            entry.insert(kPassword, platform::Keychain::getString(passwordKey(entry)).value_or(QString()));
            entries.append(entry);
        }
    });
    return entries;
}
