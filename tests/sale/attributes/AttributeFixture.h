#pragma once

#include "catalog/CatalogFixture.h"
#include "catalog/VQProduct.h"
#include "platform/prompts/Prompts.h"
#include "platform/uikit/ScrollView.h"
#include "platform/uikit/ViewTag.h"
#include "sale/attributes/screens/VQAttributeButton.h"
#include "sale/attributes/screens/VQProductAttributeSelectView.h"
#include "sale/attributes/screens/VQVerifyProductAttributes.h"
#include "sale/cart/VQSummaryItem.h"
#include "support/EventLoop.h"
#include "support/ScriptedPrompts.h"
#include "ui/popups/VQBlurViewControl.h"

#include <QJsonObject>
#include <QLabel>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>

// A catalogue with attribute packages, a shown host screen and scripted
// prompts; the chooser is a real widget on the host.
class AttributeTest : public CatalogTest {
protected:
    void SetUp() override
    {
        CatalogTest::SetUp();
        prompts = testsupport::ScriptedPrompts::install();
        host = std::make_unique<QWidget>();
        host->resize(1024, 768);
        host->show();
    }
    void TearDown() override
    {
        host.reset();
        testsupport::processEvents();
        platform::Prompts::install(nullptr);
        CatalogTest::TearDown();
    }

    static void package(std::int64_t uid, const QString& name, int type, int sortValue = 0)
    {
        exec(QStringLiteral("insert into `product_attribute_package`(`uid`,`packageName`,`packageType`,`sortValue`) "
                            "values(?,?,?,?)"),
             {QString::number(uid), name, type, sortValue});
    }
    // An attribute of the product's package; its name is "a<uid>" unless given.
    static void option(std::int64_t uid, std::int64_t productUid, std::int64_t packageUid, bool isDefault = false,
                       const QString& surcharge = QStringLiteral("0"), QString name = QString())
    {
        if (name.isNull())
            name = QStringLiteral("a%1").arg(uid);
        exec(QStringLiteral("insert into `product_attribute`(`uid`,`attribute_group`,`attribute_name`,`attribute_value`,"
                            "`packageUid`,`isDefault`) values(?,'标签',?,?,?,?)"),
             {QString::number(uid), name, surcharge, QString::number(packageUid), isDefault ? 1 : 0});
        exec(QStringLiteral("insert into `product_attribute_mapping`(`product_attribute_uid`,`product_uid`) values(?,?)"),
             {QString::number(uid), QString::number(productUid)});
    }
    // The attribute stands for a product sold only while in stock, with none left.
    static void soldOut(std::int64_t attributeUid, std::int64_t linkedProductUid)
    {
        exec(QStringLiteral("insert into `product`(`uid`,`name`,`enabled`,`stock`) values(?,'linked',1,'0')"),
             {QString::number(linkedProductUid)});
        exec(QStringLiteral("insert into `flavor_product`(`tid`,`userId`,`productattributeUid`,`productUid`) "
                            "values(?,'1',?,?)"),
             {QString::number(attributeUid), QString::number(attributeUid), QString::number(linkedProductUid)});
        exec(QStringLiteral("insert into `cate_setting`(`productUid`,`sellState`) values(?,1)"),
             {QString::number(linkedProductUid)});
    }

    static std::shared_ptr<VQProduct> product(std::int64_t uid, const QString& price = QStringLiteral("18"))
    {
        auto p = std::make_shared<VQProduct>();
        p->uid = uid;
        p->name = QStringLiteral("Tea");
        p->sellingPrice = platform::Decimal::fromString(price);
        return p;
    }

    // Opens the chooser on the host as every opener does and waits for its rows.
    VQProductAttributeSelectView* open(const std::shared_ptr<VQProduct>& p,
                                       const std::optional<QList<QJsonObject>>& preselect = std::nullopt)
    {
        auto* view = VQVerifyProductAttributes::popupProductAttributeSelectView(
            p, preselect, host.get(), [this](std::shared_ptr<VQSummaryItem> item) { results.append(item); });
        if (view)
            settle(view);
        return view;
    }

    // Waits until every load of the chooser has been applied.
    static void settle(VQProductAttributeSelectView* view)
    {
        ASSERT_TRUE(testsupport::waitUntil([view] { return !view->isLoading(); }));
        testsupport::processEvents();
    }

    static QList<VQAttributeButton*> buttons(VQProductAttributeSelectView* view, std::int64_t packageUid)
    {
        return view->packageUidAndAttributeButtonMap.value(packageUid);
    }
    static VQAttributeButton* button(VQProductAttributeSelectView* view, std::int64_t attributeUid)
    {
        for (const auto& list : std::as_const(view->packageUidAndAttributeButtonMap)) {
            for (VQAttributeButton* b : list) {
                if (b->productAttribute->uid == attributeUid)
                    return b;
            }
        }
        return nullptr;
    }
    static void tap(VQProductAttributeSelectView* view, std::int64_t attributeUid)
    {
        VQAttributeButton* b = button(view, attributeUid);
        ASSERT_NE(b, nullptr) << attributeUid;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    static QList<std::int64_t> selection(const VQProductAttributeSelectView* view)
    {
        QList<std::int64_t> uids;
        for (const auto& a : view->selectedProductAttributeList)
            uids << a->uid;
        return uids;
    }
    static QStringList titles(VQProductAttributeSelectView* view)
    {
        QStringList result;
        for (QLabel* label : view->scrollView()->contentView()->findChildren<QLabel*>(QStringLiteral("packageTitleLabel")))
            result << label->accessibleName();
        return result;
    }
    QWidget* blurOf(QWidget* view) const { return platform::ui::viewWithTag(view, VQBlurViewControl::RealTimeBlurTag); }
    QList<VQProductAttributeSelectView*> choosers() const
    {
        return host->findChildren<VQProductAttributeSelectView*>(QString(), Qt::FindDirectChildrenOnly);
    }

    std::shared_ptr<testsupport::ScriptedPrompts> prompts;
    // What the chooser handed on, in order.
    QList<std::shared_ptr<VQSummaryItem>> results;
    std::unique_ptr<QWidget> host;
};
