#include "sale/cartpanel/CartReceiptCheck.h"

#include "account/VQCashier.h"
#include "core/database/VQOptionDao.h"
#include "core/options/VQAppContext.h"

#include <cstdint>

namespace cartpanel {

QString receiptRefusal()
{
    const auto cashier = VQAppContext::getCashier();
    if (!cashier || !cashier->authFrontend)
        return QStringLiteral("没有收银权限，请到云端设置该权限，交接班退出重新登录");
    // 0 a single device, 2 the host, 1 an extension.
    const std::int64_t role = VQAppContext::getClientMode();
    const bool mayReceive = role == 0 || role == 2
                            || (role == 1 && VQOptionDao::statusForKey(QStringLiteral("OPTION_CAN_EXTEXSION_RECEIPT"), false));
    if (!mayReceive)
        return QStringLiteral("请进入<系统设置->总分机设置->分机允许收银>中设置");
    return {};
}

} // namespace cartpanel
