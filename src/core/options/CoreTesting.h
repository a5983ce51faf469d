#pragma once

namespace core {

// Tests: closes every database connection and forgets every value the
// application core keeps in memory (option cache, context, device number,
// schema register, language choice), as after a restart; queues that were
// shut down take work again. Call it before each test that gets a fresh home
// folder, and for a restart inside a test.
void resetForTesting();

} // namespace core
