#pragma once

#include "ui/base/VQNCollectionViewCell.h"
#include "core/models/VQNCollectionViewCellModel.h"

#include <QDir>
#include <QLabel>
#include <QString>
#include <QWidget>
#include <memory>

namespace uitest {

// A numbered grid model.
class NumberModel : public VQNCollectionViewCellModel {
public:
    explicit NumberModel(int number)
        : number(number)
    {
    }
    int number;
};

inline std::shared_ptr<VQObject> numberModel(int number)
{
    return std::make_shared<NumberModel>(number);
}

inline QList<std::shared_ptr<VQObject>> numberModels(int count, int first = 0)
{
    QList<std::shared_ptr<VQObject>> models;
    models.reserve(count);
    for (int i = 0; i < count; ++i)
        models.append(numberModel(first + i));
    return models;
}

// A tile that shows its model's number and writes its hooks into a log.
class NumberTile : public VQNCollectionViewCell {
    Q_OBJECT
public:
    NumberTile()
        : label(new QLabel(this))
    {
        label->setAlignment(Qt::AlignCenter);
        setAutoFillBackground(true);
    }

    void refreshUI(const std::shared_ptr<VQObject>& model, qint64 selectedIndex) override
    {
        VQNCollectionViewCell::refreshUI(model, selectedIndex);
        auto number = std::dynamic_pointer_cast<NumberModel>(model);
        label->setText(number ? QString::number(number->number) : QString());
    }
    void setSelected(bool selected) override
    {
        VQNCollectionViewCell::setSelected(selected);
        QPalette p = palette();
        p.setColor(QPalette::Window, selected ? QColor("#0099CC") : QColor("#F2F2F2"));
        setPalette(p);
    }
    void didSelectItem(const platform::ui::IndexPath& path) override { hooks << QStringLiteral("select %1").arg(path.item); }
    void didDeselectItem(const platform::ui::IndexPath& path) override
    {
        hooks << QStringLiteral("deselect %1").arg(path.item);
    }
    void didHighlightItem(const platform::ui::IndexPath& path) override
    {
        hooks << QStringLiteral("highlight %1").arg(path.item);
    }
    void layoutSubviews() override
    {
        VQNCollectionViewCell::layoutSubviews();
        label->setGeometry(rect());
    }

    int number() const { return label->text().toInt(); }

    QLabel* label;
    QStringList hooks;
};

// Where screenshots for a reviewer go: $LEDRIX_TEST_ARTIFACTS (ctest sets the
// build's test-artifacts folder), else test-artifacts in the working folder.
inline QString artifactPath(const QString& fileName)
{
    QString dir = qEnvironmentVariable("LEDRIX_TEST_ARTIFACTS");
    if (dir.isEmpty())
        dir = QStringLiteral("test-artifacts");
    QDir().mkpath(dir);
    return QDir(dir).filePath(fileName);
}

// Saves a picture of the widget as it shows now; answers the file's path.
inline QString saveScreenshot(QWidget* widget, const QString& fileName)
{
    const QString path = artifactPath(fileName);
    widget->grab().save(path);
    return path;
}

} // namespace uitest
