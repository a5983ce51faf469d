#pragma once

#include "api/VQAPIRequest.h"

#include <QJsonValue>
#include <QString>

#include <cstdint>
#include <variant>

class VQAPIClient;

// Judges what a cloud request brought back and handles the cloud's codes for
// an expired login or token: 1028 refreshes the access token, 1032 signs in
// again silently with the stored credentials, 1027 asks the person at the
// counter to sign in again; each is followed by one repeat of the request.
// Every path ends in exactly one call of the success or the failure block.
//
// Operation type 0: the object judged is the request's own answer; 1: it is
// the answer of a refresh or sign-in made for the request.
class VQAPIErrorDispose {
public:
    static void successWithAPIClient(VQAPIClient& client, const QJsonValue& response, const std::any& object,
                                     const VQAPIRequest& request, std::int64_t operationType,
                                     VQAPISuccessBlock successBlock, VQAPIFailureBlock failureBlock);
    static void failureWithAPIClient(VQAPIClient& client, const VQError& response, const VQAPIRequest& request,
                                     std::int64_t operationType, VQAPISuccessBlock successBlock,
                                     VQAPIFailureBlock failureBlock);
    static void refreshAccessTokeWithAPIClient(VQAPIClient& client, const VQAPIRequest& request,
                                               std::int64_t operationType, VQAPISuccessBlock afSuccessBlockInMainThread,
                                               VQAPIFailureBlock failureBlock);
    static void requestUserLoginWithAccount(const QString& account, const QString& password, VQAPIClient& client,
                                            const VQAPIRequest& request, std::int64_t operationType,
                                            VQAPISuccessBlock afSuccessBlockInMainThread,
                                            VQAPIFailureBlock failureBlock);
    static void requestUserLoginWithAccount(const QString& account, const QString& jobNumber,
                                            const QString& jobPassword, VQAPIClient& client,
                                            const VQAPIRequest& request, std::int64_t operationType,
                                            VQAPISuccessBlock afSuccessBlockInMainThread,
                                            VQAPIFailureBlock failureBlock);
    // Asks the person to sign in again as the signed-in account (its password,
    // or its cashier's job number and password); the prompt names the account
    // and takes no other.
    static void userLoginControlWithClient(VQAPIClient& client, const VQAPIRequest& request,
                                           const std::variant<VQError, QJsonValue>& response,
                                           std::int64_t operationType, VQAPISuccessBlock afSuccessBlockInMainThread,
                                           VQAPIFailureBlock failureBlock);

    // The error of a failed answer: code 200, from the server, the answer's
    // "errorCode" (absent or null: 0) as serverErrorCode, the answer itself.
    static VQError errorByResponse(const QJsonValue& response);
    static VQError errorByResponse(const QJsonValue& response, std::int32_t errorCode);

    // An answer with a "status" other than "success" (in any case).
    static bool isFailedAnswer(const QJsonValue& response);
    static std::int32_t errorCodeOfAnswer(const QJsonValue& response);
};
