#include "sale/editor/screens/VQNNewCategoryButton.h"

#include "foundation/text/VQInternationalControl.h"

VQNNewCategoryButton::VQNNewCategoryButton(QWidget* parent)
    : QPushButton(parent)
{
    setText(VQInternationalControl::localizedText(QStringLiteral("新增分类")));
    resize(200, 56);
    connect(this, &QPushButton::clicked, this, [this] {
        // The block may remove this button.
        if (auto block = okBlock_)
            block();
    });
}

void VQNNewCategoryButton::initViewWithOKBlock(std::function<void()> okBlock)
{
    okBlock_ = std::move(okBlock);
}
