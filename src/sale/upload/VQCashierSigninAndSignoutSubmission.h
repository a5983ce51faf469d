#pragma once

// The upload pump of the shift handover, in the form the sale needs: on its
// serial queue, hands every unsent order (newest first) to the upload
// service unless the network is known to be down; when none is left, resends
// the oldest pending reversal with an empty remark and, once the cloud
// accepted it, runs again. Installed at start to run when the network comes back.
class VQCashierSigninAndSignoutSubmission {
public:
    static void requestCashierSignoutList();
    // Waits until the pump's queue has run what it was given (tests).
    static void waitForPump();
};
