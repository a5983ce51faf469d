#pragma once

class VQError;

// Whether a member recharge that failed may be sent again. Only a failed
// exchange (no answer reached us, so the cloud may not have booked it) is
// resent, and only a bounded number of times; a failure the cloud answered
// and a local error (nothing to send, a prompt the person cancelled) are
// final, so a recharge never loops.
class VQRechargeResendControl {
public:
    static constexpr int kMaxResends = 2;

    // `resendsSoFar`: how often this recharge was already sent again.
    static bool shouldResendRecharge(const VQError& error, int resendsSoFar);
};
