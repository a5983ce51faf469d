#pragma once

#include <QString>

#include <memory>

namespace platform {
class DispatchQueue;
}

// The access and refresh tokens of the signed-in store, kept in the keychain.
// Reads wait on the serial queue "TokenAccesser", writes are queued, so a read
// issued after a write sees the written value. Callable from any thread but
// that queue.
class VQTokenAccesser {
public:
    static VQTokenAccesser& sharedInstance();

    // The token, or a null text when none was ever stored.
    static QString accessToken();
    static QString refreshToken();
    static void setAccessToken(const QString& token);
    static void setRefreshToken(const QString& token);
    // Log-off: forgets both tokens, in memory and in the keychain.
    static void removeTokens();

    // Tests: forgets what is held in memory, as after a restart.
    static void resetForTesting();

    static const char* const kAccessTokenKey;
    static const char* const kRefreshTokenKey;

private:
    VQTokenAccesser();
    QString read(QString& cache, const char* key);
    void write(QString VQTokenAccesser::*cache, const char* key, const QString& token);

    std::shared_ptr<platform::DispatchQueue> queue_;
    QString accessTokenCache_;
    QString refreshTokenCache_;
};
