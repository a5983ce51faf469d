#pragma once

#include "../EngineFixture.h"

#include "platform/dispatch/Clock.h"
#include "platform/prompts/Prompts.h"
#include "platform/uikit/NibLoading.h"
#include "promotion/VQComboControl.h"
#include "promotion/VQPromotionComboGroup.h"
#include "promotion/VQPromotionUtil.h"
#include "sale/combo/VQPromotionComboSummaryItem.h"
#include "sale/combo/screens/VQPromotionComboView.h"
#include "support/EventLoop.h"
#include "support/ScriptedPrompts.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

#include <memory>

namespace combotest {

using Kind = testsupport::ScriptedPrompts::Kind;

// The whole local schema, scripted prompts, and helpers that write combo
// groups, their rows and option packages as synchronisation stores them.
class ComboTest : public EngineTest {
public:
    void SetUp() override
    {
        EngineTest::SetUp();
        prompts = testsupport::ScriptedPrompts::install();
        useNewComboDisplay(true);
    }
    void TearDown() override
    {
        delete popup;
        testsupport::processEvents();
        platform::Prompts::install(nullptr);
        EngineTest::TearDown();
    }

    static void group(std::int64_t uid, const QString& name, const char* price)
    {
        ASSERT_TRUE(insertRow(QStringLiteral("promotion_combo_group"),
                              {{QStringLiteral("uid"), QString::number(uid)},
                               {QStringLiteral("rule_uid"), QStringLiteral("50")},
                               {QStringLiteral("combo_name"), name},
                               {QStringLiteral("combo_price"), QString::fromLatin1(price)}}));
    }
    static void optionPackage(std::int64_t uid, const QString& name, int optionQuantity)
    {
        ASSERT_TRUE(insertRow(QStringLiteral("promotion_option_package"),
                              {{QStringLiteral("uid"), QString::number(uid)},
                               {QStringLiteral("packageName"), name},
                               {QStringLiteral("optionQuantity"), QString::number(optionQuantity)}}));
    }
    // A combo row; sort values keep the rows in the order they are written.
    void row(std::int64_t groupUid, std::int64_t productUid, const char* quantity, std::int64_t packageUid = 0,
             const char* addition = "0")
    {
        ++rows_;
        ASSERT_TRUE(insertRow(QStringLiteral("promotion_combos"),
                              {{QStringLiteral("uid"), QString::number(9000 + rows_)},
                               {QStringLiteral("rule_uid"), QStringLiteral("50")},
                               {QStringLiteral("product_uid"), QString::number(productUid)},
                               {QStringLiteral("product_quantity"), QString::fromLatin1(quantity)},
                               {QStringLiteral("combo_group_uid"), QString::number(groupUid)},
                               {QStringLiteral("promotionOptionPackageUid"), QString::number(packageUid)},
                               {QStringLiteral("sortValue"), QString::number(rows_)},
                               {QStringLiteral("addition_money"), QString::fromLatin1(addition)}}));
    }
    // Gives the product a required attribute package (type 3).
    static void requireAttributes(std::int64_t productUid)
    {
        static int next = 0;
        ++next;
        ASSERT_TRUE(insertRow(QStringLiteral("product_attribute_package"),
                              {{QStringLiteral("uid"), QString::number(700 + next)},
                               {QStringLiteral("packageName"), QStringLiteral("温度")},
                               {QStringLiteral("packageType"), 3}}));
        ASSERT_TRUE(insertRow(QStringLiteral("product_attribute"),
                              {{QStringLiteral("uid"), QString::number(800 + next)},
                               {QStringLiteral("attribute_group"), QStringLiteral("标签")},
                               {QStringLiteral("attribute_name"), QStringLiteral("热")},
                               {QStringLiteral("attribute_value"), QStringLiteral("0")},
                               {QStringLiteral("packageUid"), QString::number(700 + next)}}));
        ASSERT_TRUE(insertRow(QStringLiteral("product_attribute_mapping"),
                              {{QStringLiteral("product_attribute_uid"), QString::number(800 + next)},
                               {QStringLiteral("product_uid"), QString::number(productUid)}}));
    }

    // The popup as the sale screens open it: sized, blocks set, then built.
    VQPromotionComboView* open(std::int64_t groupUid, int width = 700)
    {
        delete popup;
        popup = platform::ui::instantiateFromNib<VQPromotionComboView>();
        popup->resize(width, 600);
        popup->addBlock = [this](const std::shared_ptr<VQPromotionComboSummaryItem>& summary) { added.append(summary); };
        popup->removeBlock = [this](std::int64_t uid) { removed.append(uid); };
        popup->cancelBlock = [this] { ++cancelled; };
        popup->initViewWithComboGroup(VQPromotionUtil::findComboGroupWithComboGroupUid(groupUid));
        return popup;
    }

    VQPromotionComboProductView* tile(int index) const { return popup->promotionComboProductViewList.at(index); }
    std::uint64_t pieces(int index) const { return tile(index)->selectedQuantity.get(); }
    QString header(int index) const { return popup->packageNameLabel(index)->property("plainText").toString(); }
    QString countText() const { return popup->quantityTextField->text(); }

    QStringList alerts() const
    {
        QStringList messages;
        for (const auto& request : prompts->requests(Kind::Alert))
            messages << request.message;
        return messages;
    }

    // Mouse presses on a scroll area reach their target once the scroller
    // has ruled out a drag, a moment later.
    static bool waitUntil(const std::function<bool()>& condition)
    {
        for (int i = 0; i < 40 && !condition(); ++i)
            QTest::qWait(25);
        return condition();
    }

    static void saveScreenshot(QWidget* widget, const QString& fileName)
    {
        QString dir = qEnvironmentVariable("LEDRIX_TEST_ARTIFACTS");
        if (dir.isEmpty())
            dir = QStringLiteral("test-artifacts");
        QDir().mkpath(dir);
        widget->grab().save(QDir(dir).filePath(fileName));
    }

    std::shared_ptr<testsupport::ScriptedPrompts> prompts;
    VQPromotionComboView* popup = nullptr;
    QList<std::shared_ptr<VQPromotionComboSummaryItem>> added;
    QList<std::int64_t> removed;
    int cancelled = 0;

private:
    int rows_ = 0;
};

} // namespace combotest
