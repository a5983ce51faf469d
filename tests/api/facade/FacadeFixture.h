#pragma once

#include "api/ApiFixture.h"

#include "api/VQNMainHttpManager.h"
#include "core/options/VQUserConfigAssist.h"
#include "core/options/VQUserConfigDao.h"
#include "foundation/text/VQInternationalControl.h"

#include <QJsonArray>

// A signed-in store "demo" on a fresh stand-in, with helpers to look at what
// the person at the counter saw.
class FacadeTest : public ApiTest {
protected:
    using Kind = testsupport::ScriptedPrompts::Kind;

    void SetUp() override
    {
        ApiTest::SetUp();
        VQInternationalControl::resetForTesting();
        signIn();
        cloud->clearRequests();
    }

    void TearDown() override
    {
        VQInternationalControl::resetForTesting();
        ApiTest::TearDown();
    }

    static void wait(const std::function<bool()>& done)
    {
        ASSERT_TRUE(testsupport::waitUntil(done, 15000));
        // A second call of a block would show up here.
        testsupport::processEvents();
    }

    // What the prompts showed, in order: "show:<text>", "hide", "alert:<title>|<message>|<buttons>".
    QStringList shown() const
    {
        QStringList list;
        for (const auto& r : prompts->requests()) {
            switch (r.kind) {
            case Kind::ShowProgress:
                list << QStringLiteral("show:") + r.message;
                break;
            case Kind::HideProgress:
                list << QStringLiteral("hide");
                break;
            case Kind::Alert:
                list << QStringLiteral("alert:%1|%2|%3").arg(r.title, r.message, r.buttons.join(QLatin1Char(',')));
                break;
            default:
                list << QStringLiteral("other");
                break;
            }
        }
        return list;
    }

    QJsonObject lastBody(const QString& path) const
    {
        const auto sent = cloud->requests(path);
        return sent.isEmpty() ? QJsonObject() : sent.last().json();
    }

    // The interface language: "1" switches to English.
    static void useEnglish()
    {
        VQInternationalControl::setUserlanguage(QStringLiteral("en"));
        platform::UserDefaults::standard().set(QStringLiteral("vq_local_language"), QStringLiteral("1"));
    }

    // The cloud configuration row of one type (no value removes it).
    static void setConfig(std::int64_t type, const std::optional<QString>& value)
    {
        VQDatabase::inDatabase([&](DBConnection& db) {
            ASSERT_TRUE(VQUserConfigDao::createTableWithDB(db));
            ASSERT_TRUE(db.executeUpdate(QStringLiteral("delete from `user_config` where `configTypeNumber`=?"), type));
            if (value) {
                ASSERT_TRUE(db.executeUpdate(
                    QStringLiteral("insert into `user_config` (`configTypeNumber`, `configValue`) values (?, ?)"), type,
                    *value));
            }
        });
        VQUserConfigAssist::clearCache();
    }

    static void exec(const QString& sql)
    {
        VQDatabase::inDatabase([&](DBConnection& db) { ASSERT_TRUE(db.executeUpdate(sql)) << sql.toStdString(); });
    }
};
