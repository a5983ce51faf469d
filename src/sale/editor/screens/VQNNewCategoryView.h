#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>

// The popup that adds categories, as far as the main screen needs it until
// the product editor lands: it keeps its cancel and ok blocks and shows
// nothing; whoever drives it calls them.
class VQNNewCategoryView : public QWidget {
    Q_OBJECT
public:
    using OkBlock = std::function<void(const QStringList& names)>;

    explicit VQNNewCategoryView(QWidget* parent = nullptr);

    void initViewWithCancelBlock(std::function<void()> cancelBlock, OkBlock okBlock);

    std::function<void()> cancelBlock;
    OkBlock okBlock;
};
