#include "account/rights/CMCashierAuth.h"

#include "account/rights/VQCashierAuthControl.h"

bool CMCashierAuth::hasCashierAuthForCurrCashier(std::int64_t authID)
{
    return VQCashierAuthControl::hasCashierAuthWithAuthID(authID);
}

bool CMCashierAuth::hasCashierAuth(std::int64_t authID, std::int64_t withCashierUid)
{
    return VQCashierAuthControl::hasCashierAuthWithAuthID(authID, withCashierUid);
}
