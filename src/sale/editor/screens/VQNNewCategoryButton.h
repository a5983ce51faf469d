#pragma once

#include <QPushButton>

#include <functional>

// The button offered over an empty catalogue: "新增分类". Its tap runs the
// block it was given.
class VQNNewCategoryButton : public QPushButton {
    Q_OBJECT
public:
    explicit VQNNewCategoryButton(QWidget* parent = nullptr);

    void initViewWithOKBlock(std::function<void()> okBlock);

private:
    std::function<void()> okBlock_;
};
