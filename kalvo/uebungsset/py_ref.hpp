// Owning handles for Python references.
#pragma once

#include <Python.h>

#include <utility>

namespace kalvo::uebungsset {

// One owned reference, released when the handle goes: every temporary of
// the initialisation lives in one, so unwinding a failure releases it.
class Ref {
public:
    Ref() = default;
    static Ref steal(PyObject* object) { return Ref(object); }
    static Ref borrow(PyObject* object) {
        Py_XINCREF(object);
        return Ref(object);
    }

    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    Ref& operator=(Ref&& other) noexcept {
        PyObject* old = std::exchange(object_, std::exchange(other.object_, nullptr));
        Py_XDECREF(old);
        return *this;
    }
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    ~Ref() { Py_XDECREF(object_); }

    PyObject* get() const { return object_; }
    PyObject* release() { return std::exchange(object_, nullptr); }
    void reset() { *this = Ref(); }
    explicit operator bool() const { return object_ != nullptr; }

private:
    explicit Ref(PyObject* object) : object_(object) {}
    PyObject* object_ = nullptr;
};

// A reference of the module state: kept until the process ends, so it is
// never released by a destructor (that would run after the interpreter is
// gone); only replacing it releases the old object.
class Kept {
public:
    PyObject* get() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }
    void replace(Ref object) {
        PyObject* old = std::exchange(object_, object.release());
        Py_XDECREF(old);
    }
    void clear() { replace(Ref()); }

private:
    PyObject* object_ = nullptr;
};

}  // namespace kalvo::uebungsset
