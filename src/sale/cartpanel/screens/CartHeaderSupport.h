#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>

#include <initializer_list>
#include <utility>

// The shared make-up of the cart column headers: centred title labels and a
// 1-point bottom hairline in "#CCCCCC".
namespace cartheader {

QLabel* titleLabel(QWidget* parent, const char* objectName);
// The hairline drawn along the view's bottom edge.
QWidget* drawBottomLine(QWidget* view);
// Lays the labels side by side, each taking its share of the width.
void layOutColumns(QWidget* view, std::initializer_list<std::pair<QLabel*, double>> columns);

} // namespace cartheader
