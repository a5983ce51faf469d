#pragma once

#include "platform/dispatch/Clock.h"
#include "platform/uikit/PickerView.h"
#include "platform/uikit/Window.h"
#include "support/EventLoop.h"

#include <QApplication>
#include <QDateTime>
#include <QTest>
#include <QWheelEvent>
#include <cstdlib>
#include <gtest/gtest.h>

namespace pickerstest {

// A key window on the stopped clock; the test moves time.
class KeyWindowTest : public ::testing::Test {
protected:
    static QDateTime start() { return QDateTime(QDate(2024, 3, 1), QTime(9, 0, 30)); }

    void SetUp() override
    {
        platform::Clock::setManual(start());
        window.resize(1024, 768);
        window.makeKeyAndVisible();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void TearDown() override
    {
        advance(2);
        platform::Clock::setReal();
    }
    static void advance(double seconds)
    {
        platform::Clock::advanceSeconds(seconds);
        testsupport::processEvents();
    }

    platform::ui::Window window;
};

// Turns one column of a wheel picker by whole rows, as the mouse wheel does:
// positive steps bring later rows into the band.
inline void turn(platform::ui::PickerView* wheels, int component, int steps)
{
    for (int i = 0; i < std::abs(steps); ++i) {
        // Columns can come and go with each step.
        const QPointF at = wheels->componentRect(component).center();
        QWheelEvent event(at, wheels->mapToGlobal(at), QPoint(), QPoint(0, steps > 0 ? -120 : 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(wheels, &event);
    }
}

} // namespace pickerstest
