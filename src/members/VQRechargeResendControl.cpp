#include "members/VQRechargeResendControl.h"

#include "api/VQError.h"
#include "api/VQHTTPSession.h"

bool VQRechargeResendControl::shouldResendRecharge(const VQError& error, int resendsSoFar)
{
    if (resendsSoFar < 0 || resendsSoFar >= kMaxResends)
        return false;
    // A failed exchange carries the platform's (negative) code; a failed
    // answer and a local error carry 200.
    return error.fromServer && !error.isFailedAnswer() && error.errorCode < 0
        && error.code != VQURLErrorCode::Cancelled;
}
