#pragma once

#include "api/VQAPIClient.h"
#include "api/VQAPIRequestGate.h"

#include <QJsonObject>
#include <QString>

#include <functional>

// The three token requests: store sign-in, cashier quick sign-in and the
// access-token refresh. They have their own client and their own
// one-at-a-time gate, apart from the request pipeline, so the error policy
// can run them while the request that needs them holds the pipeline.
class VQAPITokenOperation {
public:
    using AnswerBlock = std::function<void(const QJsonObject& answer)>;

    static VQAPITokenOperation& sharedInstance();

    // Store sign-in; the blocks run on the main thread. Success only for an
    // answer whose "status" is "success" (any case), after its tokens are stored.
    void requestUserLoginWithAccount(const QString& account, const QString& password, AnswerBlock successBlock,
                                     VQAPIFailureBlock failureBlock);
    // Cashier quick sign-in; the same, with the job number and its password.
    void requestUserLoginWithAccount(const QString& account, const QString& jobNumber, const QString& jobPassword,
                                     AnswerBlock successBlock, VQAPIFailureBlock failureBlock);
    // Refreshes the access token; the blocks run on a worker thread. The
    // success block gets the answer whatever its status (the caller judges it).
    void requestRefreshAccessTokenWithSuccessBlock(AnswerBlock successBlock, VQAPIFailureBlock failureBlock);

    // Judges a sign-in answer and stores its tokens; on the caller's thread.
    static void filterResponse(const QJsonObject& answer, const AnswerBlock& successBlock,
                               const VQAPIFailureBlock& failureBlock);

    // Log-off: forgets both tokens and the account's saved area configuration.
    static void logOffWithAccount(const QString& account);

    VQAPIClient& client() { return client_; }

private:
    VQAPITokenOperation() = default;
    void signIn(const QString& path, const QVariantMap& body, AnswerBlock successBlock,
                VQAPIFailureBlock failureBlock);

    VQAPIClient client_;
    VQAPIRequestGate syncSemaphore_;
};
