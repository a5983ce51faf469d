#pragma once

#include <QSet>
#include <QString>

#include <memory>

class QLabel;
class QPushButton;
class QWidget;
class VQItem;
class VQProduct;

// What the dining cart's line cells share: the line name, plain child
// widgets and the grey bottom hairline.
namespace diningcells {

// The product's display name, with its variant text in brackets when it has
// one: "Cola(500ml)". Empty without a product.
QString lineName(const VQProduct* product);

QLabel* label(QWidget* parent, const char* objectName, int alignment);
QPushButton* button(QWidget* parent, const char* objectName);

// Removes the lines drawn last and draws a 1-point bottom line in
// rgb(208, 209, 210); lineViewSet then holds the new line.
void drawBorderLine(QWidget* view, QSet<QWidget*>& lineViewSet);

// An independent copy of a line and of its product, taken on the main thread
// so that background work never reads the live cart.
struct LineCopy {
    std::shared_ptr<VQItem> line;
    std::shared_ptr<VQProduct> product;
};
LineCopy copyLine(const std::shared_ptr<VQItem>& item);

} // namespace diningcells
