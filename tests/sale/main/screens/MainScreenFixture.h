#pragma once

#include "../../grid/GridFixture.h"

#include "account/VQNTradeVersionControl.h"
#include "catalog/VQProductLoader.h"
#include "catalog/VQType.h"
#include "core/database/VQOptionDao.h"
#include "core/screens/VQViewController.h"
#include "platform/uikit/NavigationController.h"
#include "platform/uikit/Window.h"
#include "sale/main/VQNMainViewModel.h"
#include "sale/main/screens/VQNMainController.h"
#include "support/EventLoop.h"
#include "ui/base/VQNCollectionView.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>

#include <memory>

namespace mainscreentest {

// The dining edition with three categories of products, and the dining main screen pushed in a window
// of the given size over a plain first screen, as the cashier login pushes it.
class MainScreenTest : public gridtest::GridTest {
protected:
    void SetUp() override
    {
        GridTest::SetUp();
        VQNTradeVersionControl::setVersion(1);
        VQProductLoader::clear();
        exec(QStringLiteral("insert into `type`(`uid`,`name`,`order`,`enabled`,`parentUid`) values"
                            "('1','Food',1,1,'0'),('2','Drinks',2,1,'0'),('3','Snacks',3,1,'0')"));
        for (int i = 0; i < 6; ++i)
            addProduct(100 + i, QStringLiteral("9"), {{QStringLiteral("type_uid"), QStringLiteral("1")}});
        addProduct(200, QStringLiteral("5"), {{QStringLiteral("type_uid"), QStringLiteral("2")}});
        addProduct(201, QStringLiteral("6"), {{QStringLiteral("type_uid"), QStringLiteral("2")}});
        addProduct(300, QStringLiteral("3"), {{QStringLiteral("type_uid"), QStringLiteral("3")}});
        // Second-level categories (when a test adds them) stay out of the bar.
        showSecondLevels(true);
    }
    void TearDown() override
    {
        window.reset();
        for (int i = 0; i < 3; ++i) {
            settle();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        VQProductLoader::clear();
        EXPECT_TRUE(VQOptionDao::setOptionValue(QStringLiteral("0"), QStringLiteral("vq_display_second_product_type")));
        GridTest::TearDown();
    }

    void push(const QSize& size = QSize(1366, 768))
    {
        window = std::make_unique<platform::ui::Window>();
        window->resize(size);
        navigation = new platform::ui::NavigationController(new VQViewController);
        window->setRootViewController(navigation);
        window->makeKeyAndVisible();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        screen = new VQNMainController;
        navigation->pushViewController(screen, false);
        settle();
        ASSERT_EQ(screen->view()->size(), size);
    }

    // Lets the throttles, delays and the main queue run out.
    static void settle()
    {
        for (int i = 0; i < 4; ++i) {
            platform::Clock::advanceSeconds(0.2);
            testsupport::processEvents();
        }
    }

    static void showSecondLevels(bool on)
    {
        ASSERT_TRUE(VQOptionDao::setOptionValue(on ? QStringLiteral("1") : QStringLiteral("0"),
                                                QStringLiteral("vq_display_second_product_type")));
    }

    // Uids of the products the grid shows.
    QList<std::int64_t> gridUids() const
    {
        QList<std::int64_t> uids;
        const auto models = screen->productsCollectionView->modelList();
        if (!models)
            return {-1};
        for (const auto& model : *models)
            if (auto product = std::dynamic_pointer_cast<VQProduct>(model))
                uids << product->uid;
        return uids;
    }
    // The bar's row of the category named so.
    int rowOf(const QString& name) const
    {
        for (qsizetype i = 0; i < screen->viewModel->types.size(); ++i)
            if (screen->viewModel->types.at(i)->name == name)
                return int(i);
        return -1;
    }
    std::int64_t selectedType() const { return screen->viewModel->selectedTypeIndex.get(); }

    std::unique_ptr<platform::ui::Window> window;
    QPointer<platform::ui::NavigationController> navigation;
    QPointer<VQNMainController> screen;
};

} // namespace mainscreentest
