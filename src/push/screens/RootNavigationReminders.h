#pragma once

// Installs the root navigation's sound, undelivered-order check and reminder
// panel (RootNavigationHooks). Called once at start.
void installRootNavigationReminders();
