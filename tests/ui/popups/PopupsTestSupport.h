#pragma once

#include "platform/uikit/TextField.h"
#include "platform/uikit/TextFieldDelegate.h"
#include "support/EventLoop.h"

#include <QDir>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <functional>
#include <gtest/gtest.h>

namespace popupstest {

// A shown, active window to host the widgets under test.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(1024, 768);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QWidget window;
};

// A field delegate that writes every change question into a log and answers
// with `answer`.
class RecordingFieldDelegate : public platform::ui::TextFieldDelegate {
public:
    bool shouldChangeCharactersInRange(platform::ui::TextField*, int start, int length,
                                       const QString& replacement) override
    {
        questions << QStringLiteral("%1,%2,%3").arg(start).arg(length).arg(replacement);
        return answer;
    }

    QStringList questions;
    bool answer = true;
};

// Where screenshots for a reviewer go: $LEDRIX_TEST_ARTIFACTS (ctest sets the
// build's test-artifacts folder), else test-artifacts in the working folder.
inline QString saveScreenshot(QWidget* widget, const QString& fileName)
{
    QString dir = qEnvironmentVariable("LEDRIX_TEST_ARTIFACTS");
    if (dir.isEmpty())
        dir = QStringLiteral("test-artifacts");
    QDir().mkpath(dir);
    const QString path = QDir(dir).filePath(fileName);
    EXPECT_TRUE(widget->grab().save(path)) << path.toStdString();
    return path;
}

// A left-button tap in the middle of the widget.
inline void tap(QWidget* widget)
{
    ASSERT_NE(widget, nullptr);
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

} // namespace popupstest
