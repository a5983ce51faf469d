#pragma once

#include "../dining/DiningCartFixture.h"
#include "../retail/RetailFixture.h"

#include "account/VQNTradeVersionControl.h"
#include "catalog/VQProductLoader.h"
#include "promotion/VQPromotionComboGroup.h"
#include "sale/cart/VQItem.h"
#include "sale/cart/VQNItem.h"
#include "sale/main/VQNMainViewModel.h"
#include "sale/menu/VQModeStatusHelper.h"
#include "support/RecordingServices.h"

#include <QStringList>
#include <QVariantList>

#include <QThreadPool>

#include <memory>
#include <ostream>

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace maintest {

using Kind = testsupport::ScriptedPrompts::Kind;

// The dining main view model as the dining screen builds it: over the
// screen's order engine, cart controller and dining cart panel, in the
// dining edition, mode 1, with every outlet recording what it was asked
// ("variants 0 sale [11,12]", "attributes 5", ...). A connected scale that
// answers when told, recording sounds; the rest is the dining cart fixture.
class MainTest : public diningcarttest::DiningCartTest {
public:
    void SetUp() override
    {
        DiningCartTest::SetUp();
        VQNTradeVersionControl::setVersion(1);
        services = std::make_unique<testsupport::RecordingServices>();
        scale = std::make_shared<retailtest::ScriptedScale>();
        BluetoothScaleService::install(scale);
        VQProductLoader::clear();
        makeDining(1);
        main = std::make_unique<VQNMainViewModel>();
        main->orderManager.set(engine);
        main->shoppingCartViewModel = dvm.get();
        main->shoppingCartManager = manager;
        setMode(1);
        wireOutlets();
    }
    void TearDown() override
    {
        settle();
        main.reset();
        BluetoothScaleService::install(nullptr);
        scale.reset();
        services.reset();
        VQProductLoader::clear();
        VQModeStatusHelper::setModeStatus(1);
        VQNTradeVersionControl::setVersion(0);
        DiningCartTest::TearDown();
    }

    // The working mode as the screen's mode switch leaves it.
    void setMode(std::int64_t mode)
    {
        main->modeStatus.set(mode);
        VQModeStatusHelper::setModeStatus(mode);
    }

    void wireOutlets()
    {
        main->popupSelectProductControllerBlock = [this](bool sale, std::int32_t type,
                                                         const std::shared_ptr<VQOrderManager>& engineGiven,
                                                         const VQNMainViewModel::Products& list,
                                                         VQNMainViewModel::ResponseProductBlock response) {
            QStringList uids;
            for (const auto& p : list)
                uids << QString::number(p->uid);
            EXPECT_EQ(engineGiven, engine);
            events << QStringLiteral("variants %1 %2 [%3]").arg(type).arg(sale ? "sale" : "other", uids.join(','));
            chooser = list;
            respond = std::move(response);
        };
        main->popupModifyStockControllerBlock = [this](const std::shared_ptr<VQProduct>& p) {
            events << QStringLiteral("stock editor %1").arg(p->uid);
        };
        main->popupProductAttributeSelectViewBlock = [this](const std::shared_ptr<VQProduct>& p) {
            events << QStringLiteral("attributes %1").arg(p->uid);
        };
        main->popupNewPromotionComboViewBlock = [this](const std::shared_ptr<VQPromotionComboGroup>& g) {
            events << QStringLiteral("combo %1").arg(g->uid);
        };
        main->popupNewProductBlock = [this](std::int64_t category) {
            events << QStringLiteral("new product %1").arg(category);
        };
        main->popupGuiderCommissionViewBlock = [this](const std::shared_ptr<VQProduct>& p) {
            events << QStringLiteral("guider %1").arg(p->uid);
        };
        main->refreshProductTypeViewBlock = [this] { events << QStringLiteral("type bar"); };
        main->popupProductDetailControllerBlock = [this](const std::shared_ptr<VQNItem>& item) {
            detail = item;
            events << QStringLiteral("detail %1").arg(item->product ? item->product->uid : 0);
        };
        main->pushImmersedModeBlock = [this](const std::shared_ptr<VQNItem>& item) {
            detail = item;
            events << QStringLiteral("immersed %1").arg(item->product ? item->product->uid : 0);
        };
    }

    // Lets answers, throttles and the background sound run out.
    static void settle()
    {
        for (int i = 0; i < 6; ++i) {
            QThreadPool::globalInstance()->waitForDone();
            DiningCartTest::settle();
        }
    }

    static void exec(const QString& sql, const QVariantList& args = {})
    {
        VQDatabase::inDatabase([&](DBConnection& db) { ASSERT_TRUE(db.executeUpdate(sql, args)) << sql.toStdString(); });
    }

    // Whether stock limits sales, in the context and in the option row alike.
    static void enforceStock(int stockBelowZero) { retailtest::RetailTest::enforceStock(stockBelowZero); }
    static void makeTimePrice(std::int64_t uid) { retailtest::RetailTest::makeTimePrice(uid); }
    // The product gets a required attribute package (type 3) with one option.
    static void makeRequired(std::int64_t productUid)
    {
        exec(QStringLiteral("insert or ignore into `product_attribute_package`(`uid`,`packageName`,`packageType`,"
                            "`sortValue`) values('77','做法',3,1)"));
        exec(QStringLiteral("insert into `product_attribute`(`uid`,`attribute_group`,`attribute_name`,"
                            "`attribute_value`,`packageUid`,`sortValue`) values(?,'标签','辣','0','77',0)"),
             {QString::number(7000 + productUid)});
        exec(QStringLiteral("insert into `product_attribute_mapping`(`product_attribute_uid`,`product_uid`) values(?,?)"),
             {QString::number(7000 + productUid), QString::number(productUid)});
    }

    // Product uids and quantities of the cart's lines, "uid x quantity".
    QStringList lines() const
    {
        QStringList out;
        for (std::int64_t i = 0; i < engine->itemCount(); ++i) {
            const auto line = engine->itemAtIndex(i);
            out << QStringLiteral("%1x%2").arg(line->productUid).arg(line->quantity);
        }
        return out;
    }
    int sounds() const { return services->count(QStringLiteral("SoundPlayer play 4")); }

    std::unique_ptr<testsupport::RecordingServices> services;
    std::shared_ptr<retailtest::ScriptedScale> scale;
    std::unique_ptr<VQNMainViewModel> main;
    QStringList events;
    VQNMainViewModel::Products chooser;
    VQNMainViewModel::ResponseProductBlock respond;
    // The working line the product detail or the immersed screen was opened with.
    std::shared_ptr<VQNItem> detail;
};

} // namespace maintest
