#include "members/VQMemberUpdate.h"

namespace vqmemberupdate_detail {

QString orEmpty(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

} // namespace vqmemberupdate_detail

QVariantMap VQMemberUpdate::toNewMemberJsonData() const
{
    using vqmemberupdate_detail::orEmpty;
    QVariantMap member{
        {QStringLiteral("uid"), customerUid},
        {QStringLiteral("number"), orEmpty(number)},
        {QStringLiteral("name"), orEmpty(name)},
        {QStringLiteral("tel"), orEmpty(tel)},
        {QStringLiteral("address"), orEmpty(address)},
        {QStringLiteral("qq"), QStringLiteral("")},
        {QStringLiteral("email"), orEmpty(email)},
        {QStringLiteral("remarks"), orEmpty(remarks)},
        {QStringLiteral("createdDate"), orEmpty(createdDate)},
        {QStringLiteral("discount"), QVariant::fromValue(discount)},
        {QStringLiteral("money"), 0},
        {QStringLiteral("point"), 0},
        {QStringLiteral("credit"), credit},
        {QStringLiteral("active"), active},
        {QStringLiteral("enable"), enable},
        {QStringLiteral("sdkCustomerCategory"),
         QVariantMap{{QStringLiteral("uid"), customerCategoryUid != 0 ? customerCategoryUid : qint64(0)}}},
    };
    if (!birthday.isEmpty())
        member.insert(QStringLiteral("birthday"), birthday);
    if (!expiryDate.isEmpty())
        member.insert(QStringLiteral("expiryDate"), expiryDate);
    if (!password.isNull())
        member.insert(QStringLiteral("password"), password);
    if (guiderUid != 0)
        member.insert(QStringLiteral("guiderUid"), guiderUid);
    if (customerExt.isValid())
        member.insert(QStringLiteral("extInfo"), customerExt);
    return member;
}
