#include "api/VQTokenAccesser.h"

#include "platform/dispatch/DispatchQueue.h"
#include "platform/foundation/Keychain.h"

const char* const VQTokenAccesser::kAccessTokenKey = "accessToken";
const char* const VQTokenAccesser::kRefreshTokenKey = "refreshToken";

VQTokenAccesser::VQTokenAccesser() : queue_(platform::DispatchQueue::serial(QStringLiteral("TokenAccesser"))) {}

VQTokenAccesser& VQTokenAccesser::sharedInstance()
{
    static VQTokenAccesser instance;
    return instance;
}

QString VQTokenAccesser::read(QString& cache, const char* key)
{
    QString token;
    queue_->sync([&] {
        if (cache.isEmpty())
            cache = platform::Keychain::getString(QString::fromLatin1(key)).value_or(QString());
        token = cache;
    });
    return token;
}

void VQTokenAccesser::write(QString VQTokenAccesser::*cache, const char* key, const QString& token)
{
    queue_->async([this, cache, key, token] {
        this->*cache = token;
        platform::Keychain::setString(QString::fromLatin1(key), token);
    });
}

QString VQTokenAccesser::accessToken()
{
    VQTokenAccesser& self = sharedInstance();
    return self.read(self.accessTokenCache_, kAccessTokenKey);
}

QString VQTokenAccesser::refreshToken()
{
    VQTokenAccesser& self = sharedInstance();
    return self.read(self.refreshTokenCache_, kRefreshTokenKey);
}

void VQTokenAccesser::setAccessToken(const QString& token)
{
    sharedInstance().write(&VQTokenAccesser::accessTokenCache_, kAccessTokenKey, token);
}

void VQTokenAccesser::setRefreshToken(const QString& token)
{
    sharedInstance().write(&VQTokenAccesser::refreshTokenCache_, kRefreshTokenKey, token);
}

void VQTokenAccesser::removeTokens()
{
    VQTokenAccesser& self = sharedInstance();
    self.queue_->async([&self] {
        self.accessTokenCache_.clear();
        self.refreshTokenCache_.clear();
        platform::Keychain::remove(QString::fromLatin1(kAccessTokenKey));
        platform::Keychain::remove(QString::fromLatin1(kRefreshTokenKey));
    });
}

void VQTokenAccesser::resetForTesting()
{
    VQTokenAccesser& self = sharedInstance();
    self.queue_->sync([&self] {
        self.accessTokenCache_.clear();
        self.refreshTokenCache_.clear();
    });
}
