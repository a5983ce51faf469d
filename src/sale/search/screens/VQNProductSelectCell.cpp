#include "sale/search/screens/VQNProductSelectCell.h"

#include "catalog/VQProduct.h"
#include "core/screens/InterfaceFiles.h"
#include "foundation/money/DecimalHelpers.h"
#include "foundation/money/MoneyTextHelpers.h"
#include "platform/dispatch/DispatchQueue.h"
#include "platform/uikit/StyleClass.h"
#include "sale/VQNProductAssist.h"

#include <QLabel>
#include <QResizeEvent>

namespace vqnproductselectcell_detail {

const bool registered = InterfaceFiles::registerView<VQNProductSelectCell>(QStringLiteral("VQNProductSelectCell"));

struct RowTexts {
    QString code, price, attributes, name;
};

RowTexts rowTexts(const VQProduct& product)
{
    RowTexts texts;
    texts.code = product.code;
    texts.price = foundation::currencySignString(foundation::decimalStringValue(product.sellingPrice));
    texts.attributes = VQNProductAssist::getExtendInfoWithProduct(product);
    texts.name = VQNProductAssist::getProductNameWithProduct(product);
    return texts;
}

} // namespace vqnproductselectcell_detail

using namespace vqnproductselectcell_detail;

VQNProductSelectCell::VQNProductSelectCell(QWidget* parent)
    : VQNTableViewCell(Style::Default, QStringLiteral("VQNProductSelectCellID"), parent)
{
    resize(400, 50);
    for (QPointer<QLabel>* label : {&codeLabel, &nameLabel, &additionalLabel, &sellPriceLabel}) {
        *label = new QLabel(this);
        platform::ui::setStyleClass(*label, QStringLiteral("VQDarkGray18PXLabel"));
        // Names and codes are shown as written, never read as markup.
        (*label)->setTextFormat(Qt::PlainText);
    }
    nameLabel->setStyleSheet(QStringLiteral("color: #666666;"));
    sellPriceLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void VQNProductSelectCell::setSeparatorColor(const QColor&)
{
    VQNTableViewCell::setSeparatorColor(QColor::fromRgbF(0, 0, 0, 0.1), platform::ui::EdgeInsets {});
}

void VQNProductSelectCell::configureCellWithModel(const std::shared_ptr<VQObject>& model)
{
    product = std::dynamic_pointer_cast<VQProduct>(model);
    const std::uint64_t generation = ++generation_;
    if (!product)
        return;
    // The name and attribute texts read the language and the attribute
    // tables: worked out off the main thread.
    const QPointer<VQNProductSelectCell> self(this);
    const std::shared_ptr<VQProduct> shown = product;
    platform::dispatchGlobal([self, shown, generation] {
        auto texts = std::make_shared<RowTexts>(rowTexts(*shown));
        platform::dispatchMain([self, shown, generation, texts] {
            // A reused row may stand for another product by now.
            if (!self || self->generation_ != generation || self->product != shown)
                return;
            self->codeLabel->setText(texts->code);
            self->nameLabel->setText(texts->name);
            self->sellPriceLabel->setText(texts->price);
            self->additionalLabel->setText(texts->attributes);
        });
    });
}

void VQNProductSelectCell::resizeEvent(QResizeEvent* event)
{
    VQNTableViewCell::resizeEvent(event);
    const int w = width();
    const int h = height();
    codeLabel->setGeometry(15, 2, w * 45 / 100 - 15, h / 2 - 2);
    nameLabel->setGeometry(15, h / 2, w * 45 / 100 - 15, h / 2 - 2);
    additionalLabel->setGeometry(w * 45 / 100, 0, w * 30 / 100, h);
    sellPriceLabel->setGeometry(w * 75 / 100, 0, w / 4 - 15, h);
}
