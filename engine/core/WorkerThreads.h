#pragma once

namespace engine {

// Whether jobs may run on threads of their own (the store's writer, the
// analytics check, a scene prepared while the menu waits). The browser build
// has no threads: there the same jobs run in place, with the same results.
#ifdef __EMSCRIPTEN__
inline constexpr bool kWorkerThreads = false;
#else
inline constexpr bool kWorkerThreads = true;
#endif

}  // namespace engine
