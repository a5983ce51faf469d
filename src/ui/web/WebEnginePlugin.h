#pragma once

#include <QString>

// The web engine as a plugin of the program: the engine's libraries are
// large, and linking them made every launch load them even though the first
// web page (the loading screen's banner) comes only after sign-in. The
// program installs the plugin's path at start; the plugin is loaded when the
// first page is made, and a page made when it cannot be loaded is blank.
namespace webengine {

// The symbol the plugin exports: makes a page of the engine's form (a
// `WebPage*` the caller owns).
inline constexpr char kMakePageSymbol[] = "ledrix_make_engine_web_page";

// Settings the engine needs before the application object is made.
void prepareApplication();

// Installs the page factory that loads the plugin at `path` on first use.
void installPlugin(const QString& path);

} // namespace webengine
