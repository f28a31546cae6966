// The constants of a lesson, made from its compiled tables.
#include "constants.hpp"

#include "failure.hpp"
#include "py_ref.hpp"

namespace kalvo::uebungsset {
namespace {

// Gives a new reference, or null with the interpreter's exception set, which the caller's
// `checked` turns into a failure. The length counts bytes, so a `ü` in UTF-8 adds two.
PyObject* make_string(const StringConstant& entry) {
    auto length = static_cast<Py_ssize_t>(entry.length);
    switch (entry.kind) {
        case StringKind::Unicode: return PyUnicode_DecodeUTF8(entry.text, length, "strict");
        // Takes no length and stops at the first NUL, so an interned text must not contain one.
        case StringKind::Interned: return PyString_InternFromString(entry.text);
        case StringKind::Plain: return PyString_FromStringAndSize(entry.text, length);
    }
    return nullptr;
}

}  // namespace

void make_strings_and_ints(const CompiledLesson& lesson) {
    Kept* kept = lesson.constants;
    for (unsigned i = 0; i < lesson.string_count; ++i, ++kept) {
        kept->replace(Ref::steal(checked(make_string(lesson.strings[i]), KALVO_AT(kFrameLine, kConstantsFile))));
        // Hashed once here, before the many dict insertions that use it.
        if (PyObject_Hash(kept->get()) == -1) fail(KALVO_AT(kFrameLine, kConstantsFile));
    }
    for (unsigned i = 0; i < lesson.int_count; ++i, ++kept)
        kept->replace(Ref::steal(checked(PyInt_FromLong(lesson.ints[i]), KALVO_AT(kFrameLine, kConstantsFile))));
    // Leaves the stamps' slots for `make_stamps`: with 3 strings, 2 integers and 1 stamp, slot 5
    // is skipped and True lands in slot 6.
    kept += lesson.stamp_count;
    for (PyObject* singleton : {Py_True, Py_False, Py_None}) (kept++)->replace(Ref::borrow(singleton));
}

// Needs the integers in their slots already, so it runs after `make_strings_and_ints`.
void make_stamps(const CompiledLesson& lesson) {
    Kept* constants = lesson.constants;
    Kept* kept = constants + lesson.string_count + lesson.int_count;
    for (unsigned s = 0; s < lesson.stamp_count; ++s, ++kept) {
        const std::uint16_t* f = lesson.stamps[s];
        auto field = [&](int i) { return constants[f[i]].get(); };
        // The tuple takes its own reference to each field, so the integers stay owned by their
        // slots.
        PyObject* stamp = PyTuple_Pack(9, field(0), field(1), field(2), field(3), field(4), field(5), field(6),
                                       field(7), field(8));
        kept->replace(Ref::steal(checked(stamp, KALVO_AT(kRecordLine, kConstantsFile))));
    }
}

}  // namespace kalvo::uebungsset
