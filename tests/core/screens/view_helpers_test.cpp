#include "ScreensFixture.h"

#include "core/database/DBConnection.h"
#include "core/database/VQDatabase.h"
#include "core/screens/EnlargedHitArea.h"
#include "core/screens/FontShrinker.h"
#include "core/screens/InterfaceFiles.h"
#include "core/screens/LayerBorder.h"
#include "core/screens/VQView.h"
#include "core/screens/VQViewManager.h"
#include "core/screens/ViewHelpers.h"
#include "foundation/text/AlertHelpers.h"
#include "payment/VQJDPOSControl.h"
#include "platform/uikit/ViewTag.h"
#include "support/ScriptedPrompts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

class CardView : public VQView {
    Q_OBJECT
};

class SpecialCardView : public CardView {
    Q_OBJECT
};

namespace {

using ViewHelpers = ScreensTest;

TEST_F(ViewHelpers, RemovingSubviewsDetachesTreesAndSparesWhatIsKept)
{
    QWidget root;
    auto* a = new QWidget(&root);
    auto* a1 = new QWidget(a);
    auto* keep = new QWidget(&root);
    auto* keepChild = new QWidget(keep);
    auto* deep = new QWidget(a1); // equal to the argument below, deeper in the tree
    QPointer<QWidget> guardA(a), guardKeepChild(keepChild);

    foundation::removeAllSubViewsExcludeView(&root, keep);
    EXPECT_EQ(keep->parentWidget(), &root);
    EXPECT_TRUE(keep->findChildren<QWidget*>().isEmpty());
    EXPECT_EQ(a->parentWidget(), nullptr);
    EXPECT_EQ(a1->parentWidget(), nullptr);
    settle();
    EXPECT_TRUE(guardA.isNull()); // detached and unclaimed: gone
    EXPECT_TRUE(guardKeepChild.isNull());

    // The kept view deep in a detached branch stays with its parent.
    QWidget other;
    auto* branch = new QWidget(&other);
    auto* leaf = new QWidget(branch);
    auto* deepKeep = new QWidget(leaf);
    foundation::removeAllSubViewsExcludeView(&other, deepKeep);
    EXPECT_EQ(branch->parentWidget(), nullptr);
    EXPECT_EQ(deepKeep->parentWidget(), leaf);
    (void)deep;
    settle();

    // A detached view that someone adopts survives.
    QWidget third;
    auto* adopted = new QWidget(&third);
    foundation::removeAllSubViews(&third);
    adopted->setParent(&root);
    settle();
    EXPECT_EQ(adopted->parentWidget(), &root);
}

TEST_F(ViewHelpers, RemovingByClassTakesOnlyDirectSubviewsOfTheClass)
{
    QWidget root;
    auto* card = new SpecialCardView;
    card->setParent(&root);
    auto* plain = new QWidget(&root);
    auto* grandchild = new CardView;
    grandchild->setParent(plain);
    foundation::removeAllSubViewsWithClass(&root, CardView::staticMetaObject);
    EXPECT_EQ(card->parentWidget(), nullptr);
    EXPECT_EQ(plain->parentWidget(), &root);
    EXPECT_EQ(grandchild->parentWidget(), plain);
    settle();
}

TEST_F(ViewHelpers, PlacedSubviewKeepsItsSizeInTheMiddle)
{
    QWidget root;
    root.resize(1000, 800);
    root.show();
    auto* popup = new QWidget;
    popup->resize(300, 200);
    foundation::addSubViewInCenter(&root, popup);
    EXPECT_EQ(popup->geometry(), QRect(350, 300, 300, 200));
    root.resize(600, 400);
    EXPECT_EQ(popup->geometry(), QRect(150, 100, 300, 200));
}

TEST_F(ViewHelpers, RemovingAPopupTakesTheBlurBehindItAway)
{
    QWidget root;
    auto* container = new QWidget(&root);
    auto* blur = new QWidget(container);
    platform::ui::setViewTag(blur, 1024);
    auto* popup = new QWidget(&root);
    foundation::removeView(&root, popup);
    EXPECT_EQ(blur->parentWidget(), nullptr);
    EXPECT_EQ(popup->parentWidget(), nullptr);
    settle();
}

struct HitCase {
    QPointF point;
    bool hits;
};

TEST_F(ViewHelpers, ButtonMarginsWidenItsTouchAreaWhileItCanTakeTouches)
{
    QWidget root;
    root.resize(300, 200);
    auto* button = new QPushButton(&root);
    button->setGeometry(100, 80, 100, 40);
    root.show();

    // Without margins: the ordinary answer.
    EXPECT_EQ(foundation::enlargedRect(button), QRectF(0, 0, 100, 40));
    EXPECT_EQ(EnlargedHitArea::hitTest(button, QPointF(50, -8)), nullptr);
    EXPECT_EQ(EnlargedHitArea::hitTest(button, QPointF(50, 20)), button);

    foundation::setEnlargeEdgeWithTop(button, 10, 0, 10, 0);
    EXPECT_EQ(foundation::enlargedRect(button), QRectF(0, -10, 100, 60));
    const HitCase cases[] = {{{50, -8}, true}, {{50, -12}, false}, {{50, -10}, true},
                             {{50, 50}, false}, {{99.9, 49.9}, true}, {{100, 20}, false}};
    for (const HitCase& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1,%2").arg(c.point.x()).arg(c.point.y()).toStdString());
        EXPECT_EQ(EnlargedHitArea::hitTest(button, c.point), c.hits ? button : nullptr);
    }

    // A real press in the margin clicks the button.
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    QTest::mouseClick(&root, Qt::LeftButton, {}, QPoint(150, 72));
    EXPECT_EQ(clicked.count(), 1);
    QTest::mouseClick(&root, Qt::LeftButton, {}, QPoint(150, 65));
    EXPECT_EQ(clicked.count(), 1);

    // Disabled or hidden, the margins take nothing.
    button->setEnabled(false);
    EXPECT_EQ(EnlargedHitArea::hitTest(button, QPointF(50, -8)), nullptr);
    QTest::mouseClick(&root, Qt::LeftButton, {}, QPoint(150, 72));
    button->setEnabled(true);
    button->hide();
    EXPECT_EQ(EnlargedHitArea::hitTest(button, QPointF(50, -8)), nullptr);
    QTest::mouseClick(&root, Qt::LeftButton, {}, QPoint(150, 72));
    button->show();
    EXPECT_EQ(clicked.count(), 1);

    // A view stacked above the button keeps what lands on it.
    auto* cover = new QPushButton(&root);
    cover->setGeometry(100, 60, 100, 15);
    cover->show();
    QSignalSpy coverClicked(cover, &QAbstractButton::clicked);
    QTest::mouseClick(cover, Qt::LeftButton, {}, QPoint(50, 12));
    EXPECT_EQ(coverClicked.count(), 1);
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(ViewHelpers, ShrinkingFontsFitTheWidthDownToTheirMinimum)
{
    EXPECT_DOUBLE_EQ(FontShrinker::fittedSize(20, 100, 200, {0.3, 0}), 20); // fits: designed size
    EXPECT_DOUBLE_EQ(FontShrinker::fittedSize(20, 200, 100, {0.3, 0}), 10);
    EXPECT_DOUBLE_EQ(FontShrinker::fittedSize(20, 1000, 100, {0.3, 0}), 6); // not below 0.3
    EXPECT_DOUBLE_EQ(FontShrinker::fittedSize(20, 1000, 10, {0, 2}), 2);    // text fields: 2 points

    QLabel label(QStringLiteral("一段很长很长很长很长很长很长很长的商品名称"));
    QFont font = label.font();
    font.setPointSizeF(20);
    label.setFont(font);
    label.resize(120, 30);
    foundation::customAdjustsFontSizeToFitWidth(&label);
    label.show();
    settle();
    EXPECT_LT(label.font().pointSizeF(), 20);
    EXPECT_GE(label.font().pointSizeF(), 6 - 1e-9);

    label.setText(QStringLiteral("短"));
    label.update();
    ASSERT_TRUE(testsupport::waitUntil([&] { return label.font().pointSizeF() == 20; }));
}

TEST_F(ViewHelpers, ViewsComeFromTheirInterfaceFilesByClass)
{
    InterfaceFiles::registerFile(QStringLiteral("CardView"), [] {
        auto* field = new QLineEdit;
        return QList<QObject*>{new QLabel, field, new SpecialCardView, new CardView};
    });
    QObject* loaded = VQViewManager::loadViewOfClass(CardView::staticMetaObject);
    ASSERT_NE(loaded, nullptr);
    EXPECT_STREQ(loaded->metaObject()->className(), "SpecialCardView"); // the first match, a subclass
    delete loaded;

    InterfaceFiles::registerFile(QStringLiteral("SpecialCardView"), [] { return QList<QObject*>{new QLabel}; });
    EXPECT_EQ(VQViewManager::loadViewOfClass<SpecialCardView>(), nullptr);
    EXPECT_EQ(foundation::loadViewNamed(QStringLiteral("NoSuchView")), nullptr);

    // Text fields loaded from a file do without autocorrection.
    InterfaceFiles::registerFile(QStringLiteral("QLineEdit"), [] { return QList<QObject*>{new QLineEdit}; });
    auto* field = qobject_cast<QLineEdit*>(foundation::loadViewNamed(QStringLiteral("QLineEdit")));
    ASSERT_NE(field, nullptr);
    EXPECT_TRUE(field->inputMethodHints() & Qt::ImhNoPredictiveText);
    delete field;
}

TEST_F(ViewHelpers, BordersAlertsAndTextViewTint)
{
    QWidget view;
    view.resize(200, 100);
    VQViewManager::modifyLayerForView(&view, QColor(Qt::red), 2, 8);
    foundation::modifyBorderWithColor(&view, QColor(Qt::blue), 1, 4);
    LayerBorder* border = LayerBorder::of(&view);
    ASSERT_NE(border, nullptr);
    EXPECT_EQ(view.findChildren<LayerBorder*>().size(), 1);
    EXPECT_EQ(border->color(), QColor(Qt::blue));
    EXPECT_EQ(border->geometry(), view.rect());

    auto prompts = testsupport::ScriptedPrompts::install();
    foundation::alert(QString());
    const auto alerts = prompts->requests(testsupport::ScriptedPrompts::Kind::Alert);
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_TRUE(alerts.first().title.isEmpty());
    EXPECT_EQ(alerts.first().buttons, QStringList{QStringLiteral("确定")});

    foundation::installControlConveniences();
    auto* text = new QTextEdit;
    text->setParent(&view);
    EXPECT_EQ(text->palette().color(QPalette::Highlight), QColor(0x7a, 0xb5, 0xff));
}

TEST_F(ViewHelpers, CardTerminalAmountsOlderThanThreeDaysArePruned)
{
    platform::Clock::setManual(QDateTime(QDate(2024, 5, 10), QTime(12, 0)));
    VQJDPOSControl::deleteJDPOSAmountBeforeThreeDaysInfo(); // no table yet: nothing happens
    VQDatabase::inDatabase([](DBConnection& db) {
        ASSERT_TRUE(db.executeUpdate(QStringLiteral("create table `jd_pos_amount_record` (`id` integer, `transTime` text)")));
        ASSERT_TRUE(db.executeUpdate(QStringLiteral("insert into `jd_pos_amount_record` values (1, '2024-05-07 11:59:59'), "
                                                    "(2, '2024-05-07 12:00:00'), (3, '2024-05-09 08:00:00')")));
    });
    VQJDPOSControl::deleteJDPOSAmountBeforeThreeDaysInfo();
    QList<int> left;
    VQDatabase::inDatabase([&](DBConnection& db) {
        auto rs = db.executeQuery(QStringLiteral("select `id` from `jd_pos_amount_record` order by `id`"));
        while (rs && rs->next())
            left << rs->intForColumnIndex(0);
    });
    EXPECT_EQ(left, (QList<int>{2, 3}));
}

} // namespace

#include "view_helpers_test.moc"
