#include "PopupsTestSupport.h"

#include "core/screens/ViewHelpers.h"
#include "platform/uikit/KeyboardNotifications.h"
#include "platform/uikit/ViewController.h"
#include "platform/uikit/ViewTag.h"
#include "ui/popups/VQBlurViewControl.h"
#include "ui/popups/VQInputMakrRemarksController.h"
#include "ui/popups/VQNRemarksController.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPoint>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QRectF>

using platform::ui::KeyboardNotice;

namespace remarkspopupstest {

// An owner screen filling the window, with some content to blur.
class RemarksPopupsTest : public popupstest::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        QWidget* view = owner.view();
        view->setParent(&window);
        view->setGeometry(window.rect());
        view->setStyleSheet(QStringLiteral("QLabel#tile { background: #ffd27f; font-size: 20px; }"));
        auto* grid = new QGridLayout(view);
        for (int i = 0; i < 12; ++i) {
            auto* tile = new QLabel(QStringLiteral("商品 %1").arg(i + 1));
            tile->setObjectName(QStringLiteral("tile"));
            grid->addWidget(tile, i / 4, i % 4);
        }
        view->show();
    }
    QWidget* ownerView() { return owner.view(); }

    platform::ui::ViewController owner;
    QStringList calls;
};

// The owner's part, as every screen does it: child controller, blur, view in the centre.
VQNRemarksController* showRemarks(platform::ui::ViewController& owner)
{
    auto* dialog = new VQNRemarksController;
    owner.addChildViewController(dialog);
    VQBlurViewControl::addRealTimeBlurViewToView(owner.view());
    foundation::addSubViewInCenter(owner.view(), dialog->view());
    return dialog;
}

TEST_F(RemarksPopupsTest, TheRemarksDialogHandsTheTextToTheButtonsCallbackOnly)
{
    QPointer<VQNRemarksController> dialog = showRemarks(owner);
    EXPECT_EQ(dialog->titleLabel()->text(), QStringLiteral("备注"));
    EXPECT_EQ(dialog->cancelButton()->text(), QStringLiteral("取消"));
    EXPECT_EQ(dialog->okButton()->text(), QStringLiteral("确定"));

    dialog->initWithTitle(
        QStringLiteral("叫货备注"), QStringLiteral("保存"), QStringLiteral("申请"), QString(),
        [this](const QString& text) { calls << QStringLiteral("ok:") + text; },
        [this, dialog](const QString& text) {
            calls << QStringLiteral("cancel:") + text;
            // The owner removes the blur, the dialog and the child inside its callback.
            VQBlurViewControl::removeRealTimeBlurViewFromeView(ownerView());
            foundation::removeView(ownerView(), dialog->view());
            dialog->removeFromParentViewController();
            dialog->deleteLater();
        },
        [this] { calls << QStringLiteral("close"); });
    EXPECT_EQ(dialog->titleLabel()->text(), QStringLiteral("叫货备注"));
    EXPECT_EQ(dialog->cancelButton()->text(), QStringLiteral("保存"));
    EXPECT_EQ(dialog->okButton()->text(), QStringLiteral("申请"));
    EXPECT_TRUE(dialog->textView()->toPlainText().isEmpty());
    EXPECT_EQ(window.focusWidget(), dialog->textView());
    popupstest::saveScreenshot(&window, QStringLiteral("remarks-dialog.png"));

    popupstest::tap(dialog->okButton());
    QTest::keyClicks(dialog->textView(), QStringLiteral("abc"));
    popupstest::tap(dialog->closeButton());
    popupstest::tap(dialog->cancelButton());
    EXPECT_EQ(calls, (QStringList{QStringLiteral("ok:"), QStringLiteral("close"), QStringLiteral("cancel:abc")}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
    EXPECT_EQ(platform::ui::viewWithTag(ownerView(), VQBlurViewControl::RealTimeBlurTag), nullptr);
}

TEST_F(RemarksPopupsTest, TheRemarksDialogMovesUpForTheKeyboardOnceAndBackOnce)
{
    VQNRemarksController* dialog = showRemarks(owner);
    dialog->initWithTitle(QStringLiteral("备注"), QStringLiteral("取消"), QStringLiteral("确定"), QString(),
                          [](const QString&) {}, [](const QString&) {}, [] {});
    QWidget* view = dialog->view();
    const QPoint start = view->pos();
    KeyboardNotice keyboard;
    keyboard.frameEnd = QRectF(0, 468, 1024, 300);

    keyboard.post(platform::ui::KeyboardWillShowNotification);
    EXPECT_TRUE(testsupport::waitUntil([&] { return view->pos() == start - QPoint(0, 170); }));
    // The keyboard changes its height while shown: no new move starts.
    keyboard.frameEnd = QRectF(0, 418, 1024, 350);
    keyboard.post(platform::ui::KeyboardWillShowNotification);
    for (auto* animation : dialog->findChildren<QPropertyAnimation*>())
        EXPECT_NE(animation->state(), QAbstractAnimation::Running);
    EXPECT_EQ(view->pos(), start - QPoint(0, 170));

    keyboard.post(platform::ui::KeyboardWillHideNotification);
    EXPECT_TRUE(testsupport::waitUntil([&] { return view->pos() == start; }));
    // A second hide has nothing to undo.
    keyboard.post(platform::ui::KeyboardWillHideNotification);
    for (auto* animation : dialog->findChildren<QPropertyAnimation*>())
        EXPECT_NE(animation->state(), QAbstractAnimation::Running);
    EXPECT_EQ(view->pos(), start);
}

// The owner's part for the plate popup, in the order every owner follows.
VQInputMakrRemarksController* showPlatePopup(platform::ui::ViewController& owner, qint64 type, const QString& mark,
                                             const QString& remarks, QStringList& calls)
{
    auto* popup = new VQInputMakrRemarksController;
    popup->remarks = remarks;
    popup->mark = mark;
    popup->inputMakrRemarksType = type;
    owner.addChildViewController(popup);
    popup->cancelBlock = [&calls] { calls << QStringLiteral("cancel"); };
    popup->okBlock = [&calls](qint64 mode, const QString& plate, const QString& text) {
        calls << QStringLiteral("ok %1 [%2] [%3]").arg(mode).arg(plate, text);
    };
    QWidget* host = owner.view();
    VQBlurViewControl::addRealTimeBlurViewToView(host);
    QWidget* view = popup->view();
    view->setParent(host);
    view->show();
    view->move(host->width() / 2 - view->width() / 2, host->height() / 2 - 60 - view->height() / 2);
    popup->setFirstResponder();
    return popup;
}

TEST_F(RemarksPopupsTest, ThePlatePopupLaysItselfOutByModeAndOkHandsBackModeAndBothTexts)
{
    using Popup = VQInputMakrRemarksController;
    struct Case {
        qint64 mode;
        QString title;
        bool markShown;
        bool remarksShown;
        int height;
    };
    const QList<Case> cases = {
        {0, QStringLiteral("输入牌号和备注"), true, true, Popup::DesignHeight},
        {1, QStringLiteral("输入牌号"), true, false, Popup::DesignHeight - Popup::RemarksHeight - Popup::LineHeight},
        {2, QStringLiteral("输入备注"), false, true, Popup::DesignHeight - Popup::MarkHeight - Popup::LineHeight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        calls.clear();
        Popup* popup = showPlatePopup(owner, c.mode, QStringLiteral("A12"), QStringLiteral("少冰"), calls);
        QWidget* root = popup->view();
        EXPECT_EQ(popup->titleLabel()->text(), c.title);
        EXPECT_EQ(popup->markView()->isVisibleTo(root), c.markShown);
        EXPECT_EQ(popup->remarksView()->isVisibleTo(root), c.remarksShown);
        EXPECT_EQ(popup->lineView()->isVisibleTo(root), c.markShown && c.remarksShown);
        EXPECT_EQ(root->height(), c.height);
        QWidget* shown = c.markShown ? popup->markView() : popup->remarksView();
        if (c.mode != 0) {
            EXPECT_EQ(shown->y(), popup->topView()->height());
            EXPECT_EQ(popup->bottomView()->y(), shown->geometry().bottom() + 1);
        }
        EXPECT_EQ(popup->bottomView()->geometry().bottom(), root->height() - 1);
        QWidget* focus = c.mode == 2 ? static_cast<QWidget*>(popup->remarksTextView())
                                     : static_cast<QWidget*>(popup->markTextField());
        EXPECT_EQ(window.focusWidget(), focus);
        if (c.mode == 1)
            popupstest::saveScreenshot(&window, QStringLiteral("plate-number-popup.png"));

        QTest::keyClicks(focus, QStringLiteral("9"));
        popupstest::tap(popup->okButton());
        const QString mark = c.mode == 2 ? QStringLiteral("A12") : QStringLiteral("A129");
        const QString remarks = c.mode == 2 ? QStringLiteral("少冰9") : QStringLiteral("少冰");
        EXPECT_EQ(calls, QStringList{QStringLiteral("ok %1 [%2] [%3]").arg(c.mode).arg(mark, remarks)});

        VQBlurViewControl::removeRealTimeBlurViewFromeView(ownerView());
        foundation::removeView(ownerView(), root);
        popup->removeFromParentViewController();
        delete popup;
    }
}

TEST_F(RemarksPopupsTest, ThePlatePopupReadsItsPresetsOnceAndCloseHandsBackNothing)
{
    VQInputMakrRemarksController* popup = showPlatePopup(owner, 0, QString(), QString(), calls);
    popup->mark = QStringLiteral("B7"); // too late: the view has loaded
    EXPECT_TRUE(popup->markTextField()->text().isEmpty());

    popupstest::tap(popup->okButton());
    popupstest::tap(popup->closeButton());
    EXPECT_EQ(calls, (QStringList{QStringLiteral("ok 0 [] []"), QStringLiteral("cancel")}));
}

} // namespace remarkspopupstest
