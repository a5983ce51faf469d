#pragma once

#include "platform/uikit/NibLoading.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

// Interface files: named recipes that make a set of top-level objects, so that
// a custom view laid out once can be made anywhere by name. A view class
// registers its file under its own class name. Main thread only.
class InterfaceFiles {
public:
    using Recipe = std::function<QList<QObject*>()>;

    // Registers (or replaces) the file of that name.
    static void registerFile(const QString& name, Recipe recipe);

    // Registers a view class built in code as the one object of its file,
    // made as if loaded from it. Returns true, so that a file-scope constant
    // can register the class at start-up.
    template <class T>
    static bool registerView(const QString& name)
    {
        registerFile(name, [] { return QList<QObject*>{platform::ui::instantiateFromNib<T>()}; });
        return true;
    }

    static bool contains(const QString& name);

    // Makes the file's top-level objects, in the file's order; the caller owns
    // them. Empty for an unknown name. Every text field in them (at any depth)
    // has autocorrection and predictive text switched off, as every field
    // loaded from an interface file does.
    static QList<QObject*> load(const QString& name);

    // The first top-level object of the file that is an instance of the class
    // named `className` or of a subclass; the other objects are deleted.
    // Nothing when the file is unknown or holds no such object.
    static QObject* loadFirstOfClass(const QString& fileName, const char* className);

    InterfaceFiles() = delete;
};
