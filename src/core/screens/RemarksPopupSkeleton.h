#pragma once

#include "platform/dispatch/ThreadChecks.h"
#include "platform/uikit/TextField.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QWidget>

// The views the mark-and-remarks popups share, laid out in code, top to
// bottom: the header (title, close key "×"), the mark section (its title and
// a one-line field), a one-point separator, the remarks section (its title
// and a multi-line field) and, at the bottom of the root, the footer with the
// ok button. What a popup puts between the remarks and the footer, its texts
// and its behaviour stay its own. Main thread only.
struct RemarksPopupSkeleton {
    struct Layout {
        // The root's object name: the style sheet's selector of its background.
        QString rootName;
        int width = 0;
        int height = 0;
        int topHeight = 0;
        int markHeight = 0;
        int lineHeight = 0;
        int remarksHeight = 0;
        int bottomHeight = 0;
        // The left and right margin of the sections' contents.
        int margin = 0;
        // Style rules of the popup's own, after the shared ones.
        const char* extraStyle = nullptr;
    };

    // Builds the root (not yet any view controller's) with every view in it.
    static RemarksPopupSkeleton make(const Layout& layout);

    QWidget* root = nullptr;
    QWidget* topView = nullptr;
    QLabel* titleLabel = nullptr;
    QPushButton* closeButton = nullptr;
    QWidget* markView = nullptr;
    QLabel* markTitleLabel = nullptr;
    platform::ui::TextField* markTextField = nullptr;
    QWidget* lineView = nullptr;
    QWidget* remarksView = nullptr;
    QLabel* remarksTitleLabel = nullptr;
    QPlainTextEdit* remarksTextView = nullptr;
    QWidget* bottomView = nullptr;
    QPushButton* okButton = nullptr;
};

namespace remarkspopupskeleton_detail {

inline const char* const SharedStyle = R"(
#titleLabel { color: #333333; font-size: 22px; font-weight: bold; }
#markTitleLabel, #remarksTitleLabel { color: #666666; font-size: 18px; }
#lineView { background: #cccccc; }
#closeButton { border: none; background: transparent; color: #999999; font-size: 28px; min-height: 0; padding: 0; }
#okButton { background: #fb3e3f; border: none; border-radius: 4px; color: #ffffff; font-size: 20px; }
#okButton:pressed { background: #d93233; }
QLineEdit, QPlainTextEdit { font-size: 18px; }
)";

// One full-width band of the popup.
inline QWidget* section(QWidget* parent, const char* name, int width, int y, int height)
{
    auto* view = new QWidget(parent);
    view->setObjectName(QLatin1String(name));
    view->setGeometry(0, y, width, height);
    return view;
}

template <class T>
T* named(QWidget* parent, const char* name, const QRect& frame)
{
    auto* view = new T(parent);
    view->setObjectName(QLatin1String(name));
    view->setGeometry(frame);
    return view;
}

} // namespace remarkspopupskeleton_detail

inline RemarksPopupSkeleton RemarksPopupSkeleton::make(const Layout& layout)
{
    platform::assertMainThread();
    using namespace remarkspopupskeleton_detail;
    RemarksPopupSkeleton s;
    const int w = layout.width;
    const int inner = w - 2 * layout.margin;
    s.root = new QWidget;
    s.root->setObjectName(layout.rootName);
    s.root->setAttribute(Qt::WA_StyledBackground);
    QString style = QStringLiteral("#%1 { background: #ffffff; border-radius: 8px; }").arg(layout.rootName);
    style += QLatin1String(SharedStyle);
    if (layout.extraStyle)
        style += QLatin1String(layout.extraStyle);
    s.root->setStyleSheet(style);
    s.root->resize(w, layout.height);

    s.topView = section(s.root, "topView", w, 0, layout.topHeight);
    s.titleLabel = named<QLabel>(s.topView, "titleLabel", QRect(60, 12, w - 120, 40));
    s.titleLabel->setAlignment(Qt::AlignCenter);
    s.closeButton = named<QPushButton>(s.topView, "closeButton", QRect(w - 56, 10, 44, 44));
    s.closeButton->setText(QStringLiteral("×"));
    s.closeButton->setFocusPolicy(Qt::NoFocus);

    int y = layout.topHeight;
    s.markView = section(s.root, "markView", w, y, layout.markHeight);
    s.markTitleLabel = named<QLabel>(s.markView, "markTitleLabel", QRect(layout.margin, 4, inner, 28));
    s.markTextField = named<platform::ui::TextField>(s.markView, "markTextField", QRect(layout.margin, 36, inner, 44));
    y += layout.markHeight;

    s.lineView = section(s.root, "lineView", w, y, layout.lineHeight);
    s.lineView->setAttribute(Qt::WA_StyledBackground);
    y += layout.lineHeight;

    s.remarksView = section(s.root, "remarksView", w, y, layout.remarksHeight);
    s.remarksTitleLabel = named<QLabel>(s.remarksView, "remarksTitleLabel", QRect(layout.margin, 8, inner, 28));
    s.remarksTextView = named<QPlainTextEdit>(s.remarksView, "remarksTextView",
                                              QRect(layout.margin, 40, inner, layout.remarksHeight - 50));

    s.bottomView = section(s.root, "bottomView", w, layout.height - layout.bottomHeight, layout.bottomHeight);
    s.okButton = named<QPushButton>(s.bottomView, "okButton", QRect(layout.margin, 12, inner, 56));
    s.okButton->setFocusPolicy(Qt::NoFocus);
    return s;
}
