// The mark, remarks and ticket-tag popup: its kinds, its tag grid and the
// rules of each tag group, driven by clicks on real widgets.
#include "sale/SaleFixture.h"

#include "payment/popups/screens/VQRemarkInputController.h"
#include "platform/uikit/ScrollView.h"
#include "platform/uikit/StyleClass.h"
#include "platform/uikit/TextField.h"
#include "sale/order/VQUserTicketTag.h"
#include "sale/order/VQUserTicketTagDao.h"
#include "support/ScriptedPrompts.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <memory>

namespace remarkinputtest {

using Kind = testsupport::ScriptedPrompts::Kind;

class RemarkInputTest : public SaleTest {
protected:
    void SetUp() override
    {
        SaleTest::SetUp();
        VQDatabase::inDatabase([](DBConnection& db) {
            ASSERT_TRUE(VQUserTicketTagDao::createTableWithDB(db));
            ASSERT_TRUE(VQUserTicketTagGroupDao::createTableWithDB(db));
        });
        prompts = testsupport::ScriptedPrompts::install();
    }
    void TearDown() override
    {
        popup.reset();
        platform::Prompts::install(nullptr);
        SaleTest::TearDown();
    }

    static void tag(std::int64_t uid, const char* name, std::int64_t group, int enable = 1)
    {
        ASSERT_TRUE(insertRow(QStringLiteral("user_ticket_tag"), {{QStringLiteral("uid"), QString::number(uid)},
                                                                  {QStringLiteral("name"), QString::fromUtf8(name)},
                                                                  {QStringLiteral("enable"), enable},
                                                                  {QStringLiteral("groupUid"), QString::number(group)}}));
    }
    static void group(std::int64_t uid, const char* name, int orderIndex, int type, int required)
    {
        ASSERT_TRUE(insertRow(QStringLiteral("user_ticket_tag_group"),
                              {{QStringLiteral("uid"), QString::number(uid)},
                               {QStringLiteral("name"), QString::fromUtf8(name)},
                               {QStringLiteral("groupType"), type},
                               {QStringLiteral("isRequired"), required},
                               {QStringLiteral("orderIndex"), QString::number(orderIndex)}}));
    }

    // Four groups, one of each rule: 10 several optional (four tags), 20 one
    // optional, 30 several required, 40 one required; a disabled tag in 20.
    static void store()
    {
        group(10, "做法", 1, 0, 0);
        group(20, "辣度", 2, 1, 0);
        group(30, "打包", 3, 0, 1);
        group(40, "桌别", 4, 1, 1);
        tag(101, "少冰", 10);
        tag(102, "去冰", 10);
        tag(103, "加糖", 10);
        tag(104, "少糖", 10);
        tag(201, "微辣", 20);
        tag(202, "中辣", 20);
        tag(209, "停用", 20, 0);
        tag(301, "袋装", 30);
        tag(302, "盒装", 30);
        tag(401, "堂食", 40);
        tag(402, "外带", 40);
    }

    VQRemarkInputController* open(std::int64_t kind, QList<std::int64_t> preset = {}, const char* mark = "A12",
                                  const char* remarks = "少辣")
    {
        popup = std::make_unique<VQRemarkInputController>();
        popup->inputMakrRemarksType = kind;
        popup->mark = QString::fromUtf8(mark);
        popup->remarks = QString::fromUtf8(remarks);
        popup->selectedTagUidList = preset;
        popup->cancelBlock = [this] { ++closed; };
        popup->okBlock = [this](std::int64_t k, const QString& m, const QString& r, const QList<std::int64_t>& uids) {
            answers.append({k, m, r, uids});
        };
        QWidget* view = popup->view();
        view->show();
        popup->setFirstResponder();
        return popup.get();
    }

    VQTagButton* button(std::int64_t uid) const
    {
        for (auto* b : popup->scrollView->contentView()->findChildren<VQTagButton*>())
            if (b->userTicketTag && b->userTicketTag->uid == uid)
                return b;
        return nullptr;
    }
    void tap(std::int64_t uid)
    {
        VQTagButton* b = button(uid);
        ASSERT_NE(b, nullptr) << uid;
        // Scrolled into view first, as a cashier would.
        const double most = popup->scrollView->maximumContentOffset().y();
        popup->scrollView->setContentOffset(QPointF(0, std::min<double>(b->y(), most)));
        QTest::mouseClick(b, Qt::LeftButton);
    }
    QList<std::int64_t> selected() const
    {
        QList<std::int64_t> uids;
        for (const auto& t : popup->selectedUserTicketTagList)
            uids << t->uid;
        return uids;
    }
    // The selection shown by the buttons agrees with the list.
    void expectButtonsAgree() const
    {
        const QList<std::int64_t> chosen = selected();
        for (auto* b : popup->scrollView->contentView()->findChildren<VQTagButton*>()) {
            const bool on = chosen.contains(b->userTicketTag->uid);
            EXPECT_EQ(b->isSelectStatus, on) << b->userTicketTag->uid;
            EXPECT_EQ(platform::ui::styleClass(b), on ? QStringLiteral("VQProductAttributeSelectedButton")
                                                      : QStringLiteral("VQProductAttributeNormalButton"))
                << b->userTicketTag->uid;
        }
    }

    struct Answer {
        std::int64_t kind;
        QString mark;
        QString remarks;
        QList<std::int64_t> uids;
    };
    std::shared_ptr<testsupport::ScriptedPrompts> prompts;
    std::unique_ptr<VQRemarkInputController> popup;
    QList<Answer> answers;
    int closed = 0;
};

TEST_F(RemarkInputTest, GroupTitlesFollowTheGroupType)
{
    const struct {
        int groupType;
        int isRequired;
        const char* title;
    } cases[] = {
        {0, 0, "口味(多选非必选)"}, {1, 0, "口味(单选非必选)"}, {0, 1, "口味(多选必选)"},
        {1, 1, "口味(单选必选)"},   {2, 1, "口味(多选非必选)"}, {1, 5, "口味(多选非必选)"},
    };
    for (const auto& c : cases) {
        VQUserTicketTagGroup g;
        g.name = QStringLiteral("口味");
        g.groupType = c.groupType;
        g.isRequired = c.isRequired;
        EXPECT_EQ(VQRemarkInputController::tagGroupTitleFormatWithTagGroup(g), QString::fromUtf8(c.title))
            << c.groupType << "," << c.isRequired;
    }
}

TEST_F(RemarkInputTest, GridPlacesThreeColumnsAndTitledGroups)
{
    store();
    open(VQRemarkInputController::MarkAndRemarks);
    const QRect expected[] = {{40, 45, 150, 40}, {230, 45, 150, 40}, {420, 45, 150, 40}, {40, 95, 150, 40}};
    const std::int64_t uids[] = {101, 102, 103, 104};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(button(uids[i])->geometry(), expected[i]) << uids[i];
    EXPECT_EQ(button(201)->geometry(), QRect(40, 145 + 45, 150, 40));
    EXPECT_EQ(button(209), nullptr); // disabled
    QStringList titles;
    QList<int> tops;
    for (auto* strip : popup->scrollView->contentView()->findChildren<QWidget*>(QStringLiteral("tagGroupTitleView"))) {
        titles << strip->findChild<QLabel*>()->text();
        tops << strip->y();
    }
    EXPECT_EQ(titles, (QStringList{QStringLiteral("做法(多选非必选)"), QStringLiteral("辣度(单选非必选)"),
                                   QStringLiteral("打包(多选必选)"), QStringLiteral("桌别(单选必选)")}));
    EXPECT_EQ(tops, (QList<int>{0, 145, 240, 335}));
    EXPECT_EQ(popup->scrollView->contentSize(), QSizeF(popup->scrollView->width(), 430));
}

TEST_F(RemarkInputTest, LongTagNamesShrinkToFit)
{
    group(10, "做法", 1, 0, 0);
    tag(101, "一个非常非常非常非常长的标签名字", 10);
    open(VQRemarkInputController::MarkAndRemarks);
    VQTagButton* b = button(101);
    EXPECT_LE(QFontMetrics(b->font()).horizontalAdvance(b->text()), 150);
}

TEST_F(RemarkInputTest, TapsFollowEachGroupsRule)
{
    const struct {
        const char* name;
        QList<std::int64_t> preset;
        QList<std::int64_t> taps;
        QList<std::int64_t> selected;
    } cases[] = {
        {"several optional: on, on, off", {}, {101, 102, 101}, {102}},
        {"one optional: moves, then off", {}, {201, 202, 202}, {}},
        {"one optional: two presets, one tap", {201, 202}, {201}, {}},
        {"one optional: two presets both start on", {201, 202}, {}, {201, 202}},
        {"several required: the last stays", {}, {301, 301, 301}, {301}},
        {"several required: off once another is on", {}, {301, 302, 301}, {302}},
        {"several required: the kept one moves to the end", {301, 401}, {301}, {401, 301}},
        {"one required: stays, then moves", {}, {401, 401, 402}, {402}},
        {"one required: tap the selected moves it last", {}, {401, 101, 401}, {101, 401}},
        // Presets start in grid order whatever their given order; unknown and
        // disabled uids are dropped.
        {"presets in grid order", {402, 999, 209, 101}, {}, {101, 402}},
    };
    store();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(VQRemarkInputController::MarkAndRemarks, c.preset);
        for (std::int64_t uid : c.taps)
            tap(uid);
        EXPECT_EQ(selected(), c.selected);
        expectButtonsAgree();
    }
}

TEST_F(RemarkInputTest, RequiredGroupsHoldOkUntilChosen)
{
    store();
    open(VQRemarkInputController::MarkAndRemarks);
    QTest::mouseClick(popup->okButton, Qt::LeftButton);
    EXPECT_TRUE(answers.isEmpty());
    auto alerts = prompts->requests(Kind::Alert);
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_TRUE(alerts[0].title.isEmpty());
    EXPECT_EQ(alerts[0].message, QStringLiteral("有必选标签分组未选择标签，请至少选择一个"));
    EXPECT_EQ(alerts[0].buttons, QStringList{QStringLiteral("OK")});

    tap(302);
    QTest::mouseClick(popup->okButton, Qt::LeftButton);
    EXPECT_TRUE(answers.isEmpty());
    EXPECT_EQ(prompts->requests(Kind::Alert).size(), 2); // group 40 still has none

    tap(401);
    tap(103);
    tap(202);
    QTest::mouseClick(popup->okButton, Qt::LeftButton);
    ASSERT_EQ(answers.size(), 1);
    EXPECT_EQ(answers[0].uids, (QList<std::int64_t>{302, 401, 103, 202}));
    EXPECT_EQ(closed, 0);
}

TEST_F(RemarkInputTest, KindsShowTheirRowsAndHandBackBothTexts)
{
    group(10, "做法", 1, 0, 0);
    tag(101, "少冰", 10);
    const int full = VQRemarkInputController::DesignHeight;
    const int markGone = VQRemarkInputController::MarkHeight + VQRemarkInputController::LineHeight;
    const int remarksGone = VQRemarkInputController::RemarksHeight + VQRemarkInputController::LineHeight;
    const int tagsGone = VQRemarkInputController::TagAreaHeight;
    const struct {
        std::int64_t kind;
        bool tags;
        const char* title;
        bool markShown;
        bool remarksShown;
        int height;
    } cases[] = {
        {0, true, "输入牌号和备注", true, true, full},
        {1, true, "输入牌号", true, false, full - remarksGone},
        {2, true, "输入备注", false, true, full - markGone},
        {0, false, "输入牌号和备注", true, true, full},
        {1, false, "输入牌号", true, false, full - remarksGone - tagsGone},
        {2, false, "输入备注", false, true, full - markGone - tagsGone},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        SCOPED_TRACE(c.tags);
        if (!c.tags)
            VQDatabase::inDatabase([](DBConnection& db) { ASSERT_TRUE(db.executeUpdate(QStringLiteral("delete from user_ticket_tag"))); });
        answers.clear();
        open(c.kind, {101});
        QWidget* view = popup->view();
        EXPECT_EQ(popup->titleLabel->text(), QString::fromUtf8(c.title));
        EXPECT_EQ(popup->markView->isVisible(), c.markShown);
        EXPECT_EQ(popup->remarksView->isVisible(), c.remarksShown);
        EXPECT_EQ(popup->lineView->isVisible(), c.kind == 0);
        EXPECT_EQ(popup->scrollView->isVisible(), c.tags || c.kind == 0);
        EXPECT_EQ(view->height(), c.height);
        EXPECT_EQ(view->width(), VQRemarkInputController::DesignWidth);
        // Bottom bar right under the last shown row.
        EXPECT_EQ(popup->bottomView->y() + popup->bottomView->height(), c.height);
        // Focus: the mark field, or the remarks for kind 2.
        QWidget* focused = c.kind == 2 ? static_cast<QWidget*>(popup->remarksTextView.data())
                                       : static_cast<QWidget*>(popup->markTextField.data());
        EXPECT_TRUE(focused->hasFocus() || view->focusWidget() == focused);

        if (c.kind != 2) {
            popup->markTextField->clear();
            QTest::keyClicks(popup->markTextField, QStringLiteral("B7"));
        }
        QTest::mouseClick(popup->okButton, Qt::LeftButton);
        ASSERT_EQ(answers.size(), 1);
        EXPECT_EQ(answers[0].kind, c.kind);
        EXPECT_EQ(answers[0].mark, c.kind == 2 ? QStringLiteral("A12") : QStringLiteral("B7"));
        EXPECT_EQ(answers[0].remarks, QStringLiteral("少辣"));
        EXPECT_EQ(answers[0].uids, c.tags ? QList<std::int64_t>{101} : QList<std::int64_t>{});
    }
}

TEST_F(RemarkInputTest, EmptyTextsComeBackEmptyAndCloseNeverAnswers)
{
    store();
    open(VQRemarkInputController::MarkAndRemarks, {301, 401}, "", "");
    tap(101);
    QTest::mouseClick(popup->closeButton, Qt::LeftButton);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(answers.isEmpty());
    QTest::mouseClick(popup->okButton, Qt::LeftButton);
    ASSERT_EQ(answers.size(), 1);
    EXPECT_FALSE(answers[0].mark.isNull());
    EXPECT_TRUE(answers[0].mark.isEmpty());
    EXPECT_TRUE(answers[0].remarks.isEmpty());
    EXPECT_EQ(answers[0].uids, (QList<std::int64_t>{301, 401, 101}));
}

} // namespace remarkinputtest
