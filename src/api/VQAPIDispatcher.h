#pragma once

#include "api/VQAPIRequest.h"
#include "api/VQNotificationDataGetter.h"
#include "api/VQURLModel.h"

#include <QHash>
#include <QJsonArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace platform {
class DispatchQueue;
}

// The area-domain configuration of the signed-in account: which hosts serve
// each API context. It is fetched from the dispatch host before each login,
// kept per account in the user defaults, and resolves the full URL of every
// request. Every field lives on the serial queue "APIDispatcher"; lookups
// wait for it and may be called from any thread but that queue.
class VQAPIDispatcher : public VQNotificationDataGetter {
public:
    static VQAPIDispatcher& dispatcher();

    // Loads the account's configuration, from its saved copy or else from the
    // dispatch host. Returns at once; either block runs on the global
    // concurrent queue. A dispatch answer without a "data" list is a failure
    // that leaves the saved copy alone; rows are saved under the account the
    // request was made for.
    void requestByAccount(const QString& account, std::function<void()> configSuccessBlock,
                          VQAPIFailureBlock failureBlock);

    // The full URL for an API path of a context key; null when there is none.
    QString getRealUrlWithDispatcherContextPath(const QString& contextPath, const QString& forApiUrl);
    // The built-in URL; null when the key has no default.
    static QString getDefaultRequestUrlWithDispatcherContextPath(const QString& contextPath,
                                                                 const QString& forApiUrl);

    QString getRequestAPI_1_UrlWithForUrlApi(const QString& forApiUrl);
    QString getRequestAPI_2_UrlWithForUrlApi(const QString& forApiUrl);
    static QString getRequestStoreAPIUrlWithForUrlApi(const QString& forApiUrl);
    QString getRequestAPI_Pay_UrlWithForUrlApi(const QString& forApiUrl);
    QString getRequestAPI_User_Register_UrlWithForUrlApi(const QString& forApiUrl);
    QString getRequestAPI_VQWlaApi(const QString& forApiUrl);
    QString getRequestAPI_VQThirdPartyCouponAPI(const QString& forApiUrl);
    // The lookup of an API context (1-7); null for any other number.
    QString requestUrlForContext(std::int32_t context, const QString& forApiUrl);
    // The base URL of images.
    static QString getRequestStoreImageUrl();
    // A web page of the "newUserBase" host: its URL followed by the path;
    // null when the path is null or there is no such row.
    QString getH5RequestUrlForUrlApi(const QString& path);

    // The push channel: the "notifyBase" row, else the "wsBase" row, else the
    // built-in push host and port 9605.
    void getRequestWebSocketHost(QString* host, std::uint16_t* port) override;

    // Unloads the configuration and removes the account's saved copy (queued).
    static void clearCache(const QString& account);
    // Loads the account's saved copy and answers its area id; 2147483647 when
    // it has none.
    static std::int32_t getSaveAreaIdWithAccount(const QString& account)
    {
        return dispatcher().saveAreaIdWithAccount(account);
    }
    static std::int32_t getCurrentAreaId();
    // The user-defaults key of an account's saved rows.
    static QString getSaveKey(const QString& account);
    // The saved rows of an account; nullopt when none are saved.
    static std::optional<QJsonArray> getConfig(const QString& account);

    // The context keys of the seven API contexts.
    static QString contextKeyOfContext(std::int32_t context);

    // Tests: forgets the loaded configuration, the cache and the push rows.
    static void resetForTesting();

    ~VQAPIDispatcher() override;

    struct State;

private:
    VQAPIDispatcher();
    std::int32_t saveAreaIdWithAccount(const QString& account);

    std::shared_ptr<platform::DispatchQueue> queue_;
    std::unique_ptr<State> state_;
};
