// The record walk and the host's card vocabulary.
#include "record_walk.hpp"

#include "failure.hpp"

// Inlining decided here rather than left to the compiler: the fast path
// of a host lookup runs a thousand times an import, the slow one hardly.
#if defined(_MSC_VER)
#define KALVO_ALWAYS_INLINE __forceinline
#define KALVO_NEVER_INLINE __declspec(noinline)
#else
#define KALVO_ALWAYS_INLINE [[gnu::always_inline]] inline
#define KALVO_NEVER_INLINE [[gnu::noinline]]
#endif

namespace kalvo::uebungsset {
namespace {

[[noreturn]] void fail_at(const Step& step) { fail(hand_place(step.line)); }

PyObject* need(PyObject* object, const Step& step) {
    if (!object) fail_at(step);
    return object;
}

// The finished values the walk holds, in the lesson's walk space (as
// many slots as the record compiler counted): each slot owns its reference
// until a container takes it, and whatever is still held when a step fails
// is released with the stack.
class ValueStack {
public:
    explicit ValueStack(WalkSlot* space) : bottom_(space), top_(space) {}
    ValueStack(const ValueStack&) = delete;
    ValueStack& operator=(const ValueStack&) = delete;
    ~ValueStack() { drop(static_cast<int>(top_ - bottom_)); }

    void push(PyObject* owned) { (top_++)->held = owned; }
    void push_new(PyObject* borrowed) {
        Py_INCREF(borrowed);
        (top_++)->held = borrowed;
    }
    PyObject* peek(int depth) const { return top_[-1 - depth].held; }
    PyObject* take() { return (--top_)->held; }
    void drop(int count) {
        while (count--) {
            PyObject* value = (--top_)->held;   // Py_DECREF reads its argument more than once
            Py_DECREF(value);
        }
    }
    // The last `count` values, in order; their references go to the
    // caller, who then forgets them here.
    const WalkSlot* last(unsigned count) const { return top_ - count; }
    void forget(unsigned count) { top_ -= count; }

private:
    WalkSlot* bottom_;
    WalkSlot* top_;
};

class Walk {
public:
    Walk(const ModuleState& state, const CompiledLesson& lesson)
        : dict_(state.dict.get()), builtins_(state.builtins.get()), constants_(lesson.constants),
          space_(lesson.walk_space) {
        for (int i = 0; i < kHostNames; ++i) names_[i] = constant(lesson.frame_names[kCardName + i]);
    }

    Ref run(const Step* step, const Step* end) const;

private:
    enum HostName { kCard, kRank, kSuit, kDirection, kVulnerable, kHostNames };

    PyObject* constant(unsigned number) const { return constants_[number].get(); }
    Ref lookup(HostName name, const Step& step) const;
    KALVO_NEVER_INLINE Ref lookup_builtin(HostName name, const Step& step) const;
    KALVO_ALWAYS_INLINE PyObject* host_item(HostName name, Py_ssize_t index, const Step& step) const;
    KALVO_NEVER_INLINE PyObject* host_item_slowly(HostName name, Py_ssize_t index, const Step& step) const;
    Ref guarded_call(PyObject* callable, PyObject* arguments, const Step& step) const;
    PyObject* card(const Step& step) const;
    static PyObject* sequence(ValueStack& stack, const Step& step);
    static void set(PyObject* dict, PyObject* key, PyObject* value, const Step& step) {
        if (PyDict_SetItem(dict, key, value) < 0) fail_at(step);
    }

    PyObject* dict_;       // the module's, which the state keeps
    PyObject* builtins_;
    Kept* constants_;
    WalkSlot* space_;
    PyObject* names_[kHostNames];
};

// A fresh lookup at every use: the module's dict, then the built-in module.
Ref Walk::lookup(HostName name, const Step& step) const {
    if (PyObject* found = PyDict_GetItem(dict_, names_[name])) return Ref::borrow(found);
    return lookup_builtin(name, step);
}

Ref Walk::lookup_builtin(HostName name, const Step& step) const {
    PyObject* key = names_[name];
    getattrofunc getattr = Py_TYPE(builtins_)->tp_getattro;
    PyObject* found = getattr ? getattr(builtins_, key) : PyObject_GetAttr(builtins_, key);
    if (found) return Ref::steal(found);
    PyErr_Format(PyExc_NameError, "name '%.200s' is not defined", PyString_AS_STRING(key));
    fail_at(step);
}

// name[index], a new reference. An exact list or tuple in the module's
// dict runs no code of the host's while its item is taken, so it need not
// be held for that; everything else goes the long way.
PyObject* Walk::host_item(HostName name, Py_ssize_t index, const Step& step) const {
    PyObject* holder = PyDict_GetItem(dict_, names_[name]);
    PyObject* item = nullptr;
    if (!holder) {
    } else if (PyList_CheckExact(holder)) {
        if (index < PyList_GET_SIZE(holder)) item = PyList_GET_ITEM(holder, index);
    } else if (PyTuple_CheckExact(holder)) {
        if (index < PyTuple_GET_SIZE(holder)) item = PyTuple_GET_ITEM(holder, index);
    }
    if (!item) return host_item_slowly(name, index, step);
    Py_INCREF(item);
    return item;
}

// Subscript with a constant, non-negative index; never wrapped.
PyObject* Walk::host_item_slowly(HostName name, Py_ssize_t index, const Step& step) const {
    Ref holder = lookup(name, step);
    PyObject* sequence = holder.get();
    if (PyList_CheckExact(sequence)) {
        if (index < PyList_GET_SIZE(sequence)) return Ref::borrow(PyList_GET_ITEM(sequence, index)).release();
    } else if (PyTuple_CheckExact(sequence)) {
        if (index < PyTuple_GET_SIZE(sequence)) return Ref::borrow(PyTuple_GET_ITEM(sequence, index)).release();
    } else if (PySequenceMethods* methods = Py_TYPE(sequence)->tp_as_sequence; methods && methods->sq_item) {
        return need(methods->sq_item(sequence, index), step);
    }
    Ref key = Ref::steal(need(PyInt_FromSsize_t(index), step));
    return need(PyObject_GetItem(sequence, key.get()), step);
}

// A call under the interpreter's recursion guard, as the interpreter
// itself calls objects.
Ref Walk::guarded_call(PyObject* callable, PyObject* arguments, const Step& step) const {
    ternaryfunc call = Py_TYPE(callable)->tp_call;
    if (!call) return Ref::steal(need(PyObject_Call(callable, arguments, nullptr), step));
    // On failure the guard has already lowered the depth again.
    if (Py_EnterRecursiveCall(" while calling a Python object")) fail_at(step);
    PyObject* result = call(callable, arguments, nullptr);
    Py_LeaveRecursiveCall();
    if (!result && !PyErr_Occurred())
        PyErr_SetString(PyExc_SystemError, "NULL result without error in PyObject_Call");
    return Ref::steal(need(result, step));
}

// Card(Rank[r], Suit[s]), one call per place where a card stands.
PyObject* Walk::card(const Step& step) const {
    Ref card_type = lookup(kCard, step);
    Ref rank = Ref::steal(host_item(kRank, step.rank(), step));
    Ref suit = Ref::steal(host_item(kSuit, step.suit(), step));
    Ref arguments = Ref::steal(need(PyTuple_New(2), step));
    PyTuple_SET_ITEM(arguments.get(), 0, rank.release());
    PyTuple_SET_ITEM(arguments.get(), 1, suit.release());
    Ref made = guarded_call(card_type.get(), arguments.get(), step);
    card_type.reset();
    arguments.reset();
    return made.release();
}

// A list or tuple at its final length, taking the last values held.
PyObject* Walk::sequence(ValueStack& stack, const Step& step) {
    const bool list = step.code == Step::List;
    const unsigned count = step.count();
    PyObject* made = need(list ? PyList_New(count) : PyTuple_New(count), step);
    const WalkSlot* items = stack.last(count);
    PyObject** slots = list ? reinterpret_cast<PyListObject*>(made)->ob_item
                            : reinterpret_cast<PyTupleObject*>(made)->ob_item;
    for (unsigned i = 0; i < count; ++i) slots[i] = items[i].held;
    stack.forget(count);
    return made;
}

Ref Walk::run(const Step* step, const Step* end) const {
    ValueStack stack(space_);
    for (; step != end; ++step) {
        switch (step->code) {
            case Step::Push: stack.push_new(constant(step->constant())); break;
            case Step::Card: stack.push(card(*step)); break;
            case Step::Seat: stack.push(host_item(kDirection, step->index(), *step)); break;
            case Step::Vulnerability: stack.push(host_item(kVulnerable, step->index(), *step)); break;
            case Step::List:
            case Step::Tuple: stack.push(sequence(stack, *step)); break;
            case Step::Dict: stack.push(need(PyDict_New(), *step)); break;
            case Step::PresizedDict: stack.push(need(_PyDict_NewPresized(step->count()), *step)); break;
            case Step::SetUnder:
                set(stack.peek(1), constant(step->key()), stack.peek(0), *step);
                stack.drop(1);
                break;
            case Step::SetConstant: set(stack.peek(0), constant(step->key()), constant(step->value()), *step); break;
            case Step::SetPopped:
                set(stack.peek(2), stack.peek(1), stack.peek(0), *step);
                stack.drop(2);
                break;
            case Step::SetSeatConstant: {
                Ref seat = Ref::steal(host_item(kDirection, step->index(), *step));
                set(stack.peek(0), seat.get(), constant(step->value()), *step);
                break;
            }
        }
    }
    return Ref::steal(stack.take());
}

}  // namespace

Ref walk_record(const ModuleState& state, const CompiledLesson& lesson) {
    return Walk(state, lesson).run(lesson.tape, lesson.tape + lesson.tape_length);
}

}  // namespace kalvo::uebungsset
