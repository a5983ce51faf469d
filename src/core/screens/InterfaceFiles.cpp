#include "core/screens/InterfaceFiles.h"

#include "platform/dispatch/ThreadChecks.h"

#include <QHash>
#include <QLineEdit>
#include <QObject>
#include <QPointer>

namespace interfacefiles_detail {

QHash<QString, InterfaceFiles::Recipe>& files()
{
    static QHash<QString, InterfaceFiles::Recipe> registry;
    return registry;
}

void switchOffAutocorrection(QObject* object)
{
    QList<QLineEdit*> fields = object->findChildren<QLineEdit*>();
    if (auto* field = qobject_cast<QLineEdit*>(object))
        fields.prepend(field);
    for (QLineEdit* field : std::as_const(fields))
        field->setInputMethodHints(field->inputMethodHints() | Qt::ImhNoPredictiveText);
}

bool isOwnedBy(const QObject* object, const QObject* owner)
{
    if (!owner)
        return false;
    for (const QObject* p = object->parent(); p; p = p->parent()) {
        if (p == owner)
            return true;
    }
    return false;
}

} // namespace interfacefiles_detail

void InterfaceFiles::registerFile(const QString& name, Recipe recipe)
{
    platform::assertMainThread();
    interfacefiles_detail::files().insert(name, std::move(recipe));
}

bool InterfaceFiles::contains(const QString& name)
{
    platform::assertMainThread();
    return interfacefiles_detail::files().contains(name);
}

QList<QObject*> InterfaceFiles::load(const QString& name)
{
    platform::assertMainThread();
    const auto it = interfacefiles_detail::files().constFind(name);
    if (it == interfacefiles_detail::files().constEnd() || !*it)
        return {};
    QList<QObject*> objects = (*it)();
    objects.removeAll(nullptr);
    for (QObject* object : std::as_const(objects))
        interfacefiles_detail::switchOffAutocorrection(object);
    return objects;
}

QObject* InterfaceFiles::loadFirstOfClass(const QString& fileName, const char* className)
{
    platform::assertMainThread();
    QObject* found = nullptr;
    const QList<QObject*> objects = load(fileName);
    for (QObject* object : objects) {
        if (!found && className && object->inherits(className))
            found = object;
    }
    // A recipe may hand out an object together with its owner: delete each
    // object once, and nothing that the found one owns.
    QList<QPointer<QObject>> rest;
    for (QObject* object : objects) {
        if (object != found)
            rest.append(object);
    }
    for (const QPointer<QObject>& object : std::as_const(rest)) {
        if (object && !interfacefiles_detail::isOwnedBy(object, found))
            delete object.data();
    }
    return found;
}
