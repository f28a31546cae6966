// Preloaded in a test interpreter: reports the version in KALVO_FAKE_VERSION
// in place of the real one, so that a module sees another interpreter.
#include <cstdlib>

#if defined(_WIN32)
#define FAKE_EXPORT __declspec(dllexport)
#else
#define FAKE_EXPORT __attribute__((visibility("default")))
#endif

extern "C" FAKE_EXPORT const char* Py_GetVersion(void) {
    const char* version = std::getenv("KALVO_FAKE_VERSION");
    return version ? version : "2.7.18 (default)";
}
