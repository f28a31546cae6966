// The entry point of a lesson module, as its generated data source ends.
#pragma once

#include "compiled_lesson.hpp"
#include "module_frame.hpp"
#include "py_ref.hpp"
#include "record_walk.hpp"

#if defined(_WIN32)
#define KALVO_EXPORT __declspec(dllexport)
#else
#define KALVO_EXPORT __attribute__((visibility("default")))
#endif

// The module's only export: the interpreter calls init<name>() on import.
#define KALVO_MODULE_ENTRY(name, lesson) \
    extern "C" KALVO_EXPORT void init##name(void) { ::kalvo::uebungsset::initialise_module(lesson); }
