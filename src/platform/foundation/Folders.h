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
// Every getter creates the folder when it is missing.
class Folders {
public:
    static QString home();
    static QString library();
    static QString documents();
    static QString caches();
    static QString keychain();
    static QString temporary();
};

} // namespace platform
