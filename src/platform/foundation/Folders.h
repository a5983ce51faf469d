#pragma once

#include <QString>

namespace platform {

// The application's folders. LEDRIX_HOME moves all of them under one folder:
//   home       $LEDRIX_HOME                   or XDG data: ~/.local/share/LedRix
//   library    <home>/Library                 (the data folder: database, settings, log)
//   documents  <home>/Documents
//   caches     $LEDRIX_HOME/Caches            or XDG cache: ~/.cache/LedRix
//   keychain   $LEDRIX_HOME/Keychain          or XDG config: ~/.config/LedRix  (0700)
//   temporary  <system temp folder>/LedRix-<uid> either way                     (0700)
// The environment is read on every call, so a test may point it elsewhere.
// Every getter creates the folder when it is missing. The store's data is
// nobody else's business on a shared machine: the folders are the owner's only
// (0700), and so are the files in them (0600).
class Folders {
public:
    static QString home();
    static QString library();
    static QString documents();
    static QString caches();
    static QString keychain();
    static QString temporary();

    // Creates the folder (and its parents) when missing and makes it the
    // owner's only; answers the cleaned path.
    static QString ensureOwnerOnlyFolder(const QString& path);
    // Makes an existing file the owner's only (0600); answers whether it is.
    static bool makeOwnerOnly(const QString& filePath);
    // Files and folders created from now on by this process are the owner's
    // only (umask 077). Called once at start by the application and the tests.
    static void restrictNewFiles();
};

} // namespace platform
