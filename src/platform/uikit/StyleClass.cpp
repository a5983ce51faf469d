#include "platform/uikit/StyleClass.h"

#include "platform/dispatch/ThreadChecks.h"

#include <QApplication>
#include <QFile>
#include <QStyle>
#include <QWidget>

namespace styleclass_detail {

constexpr char PropertyName[] = "styleClass";

QStringList names(const QWidget* widget)
{
    return widget ? widget->property(PropertyName).toString().split(QLatin1Char(' '), Qt::SkipEmptyParts)
                  : QStringList();
}

void repolish(QWidget* widget)
{
    QStyle* style = widget->style();
    style->unpolish(widget);
    style->polish(widget);
    widget->update();
}

struct Sheet {
    QString path;
    QString text;
};

QList<Sheet>& sheets()
{
    static QList<Sheet> list;
    return list;
}

QString marked(const Sheet& sheet)
{
    return QStringLiteral("\n/* sheet: %1 */\n%2").arg(sheet.path, sheet.text);
}

} // namespace styleclass_detail

namespace platform::ui {

QString styleClass(const QWidget* widget)
{
    platform::assertMainThread();
    return styleclass_detail::names(widget).join(QLatin1Char(' '));
}

void setStyleClass(QWidget* widget, const QString& names)
{
    platform::assertMainThread();
    if (!widget)
        return;
    const QString normalised = names.split(QLatin1Char(' '), Qt::SkipEmptyParts).join(QLatin1Char(' '));
    if (widget->property(styleclass_detail::PropertyName).toString() == normalised)
        return;
    widget->setProperty(styleclass_detail::PropertyName, normalised);
    styleclass_detail::repolish(widget);
}

bool hasStyleClass(const QWidget* widget, const QString& name)
{
    platform::assertMainThread();
    return styleclass_detail::names(widget).contains(name);
}

void addStyleClass(QWidget* widget, const QString& name)
{
    platform::assertMainThread();
    QStringList list = styleclass_detail::names(widget);
    if (!widget || name.isEmpty() || list.contains(name))
        return;
    list.append(name);
    setStyleClass(widget, list.join(QLatin1Char(' ')));
}

void removeStyleClass(QWidget* widget, const QString& name)
{
    platform::assertMainThread();
    QStringList list = styleclass_detail::names(widget);
    if (!widget || !list.removeAll(name))
        return;
    setStyleClass(widget, list.join(QLatin1Char(' ')));
}

bool loadStyleSheet(const QString& path)
{
    auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!application)
        return false;
    auto& sheets = styleclass_detail::sheets();
    auto found = std::find_if(sheets.begin(), sheets.end(),
                              [&](const styleclass_detail::Sheet& sheet) { return sheet.path == path; });
    if (found == sheets.end()) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        sheets.append({path, QString::fromUtf8(file.readAll())});
        found = sheets.end() - 1;
    }
    const QString text = styleclass_detail::marked(*found);
    const QString current = application->styleSheet();
    if (!current.contains(text))
        application->setStyleSheet(current + text);
    return true;
}

QStringList loadedStyleSheets()
{
    QStringList paths;
    for (const auto& sheet : std::as_const(styleclass_detail::sheets()))
        paths.append(sheet.path);
    return paths;
}

} // namespace platform::ui
