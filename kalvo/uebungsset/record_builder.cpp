// The record build and the host's card vocabulary.
#include "record_builder.hpp"

#include "failure.hpp"

namespace kalvo::uebungsset {
namespace {

// Building is a recursion over parsed nodes: build picks a branch by node kind, hands out
// constants from the state's tables, and sends cards, seats and containers to helpers, of which
// sequence and dict call build again for their children. Host names are looked up through the
// state's dict and builtins, so those and the constant tables must be filled before a builder is
// made. A failing step leaves the Python exception set and throws with the node's line, while Ref
// handles release the partial results.
[[noreturn]] void fail_at(unsigned line) { fail(kRecordLine, kHandFile + static_cast<long>(line)); }

PyObject* need(PyObject* object, unsigned line) {
    if (!object) fail_at(line);
    return object;
}

}  // namespace

// names_ keeps bare pointers without a reference of its own, so the state's strings must outlive
// the builder. The order of texts must match HostName: texts[1] is "Rank" and is read back as
// names_[kRank].
RecordBuilder::RecordBuilder(const ModuleState& state, const ConstantTable& table) : state_(state) {
    const char* texts[kHostNames] = {"Card", "Rank", "Suit", "Direction", "Vulnerable"};
    for (int i = 0; i < kHostNames; ++i) names_[i] = state.strings[table.byte_string(texts[i])].get();
}

Ref RecordBuilder::constant(const std::vector<Kept>& table, std::size_t index) const {
    return Ref::borrow(table[index].get());
}

// A fresh lookup at every use: the module's dict, then the built-in module.
Ref RecordBuilder::lookup(HostName name, unsigned line) const {
    PyObject* key = names_[name];
    // PyDict_GetItem gives a borrowed reference and suppresses errors, so a failing comparison
    // counts as a missing name and the search moves on to the builtins.
    if (PyObject* found = PyDict_GetItem(state_.dict.get(), key)) return Ref::borrow(found);
    PyObject* builtins = state_.builtins.get();
    getattrofunc getattr = Py_TYPE(builtins)->tp_getattro;
    PyObject* found = getattr ? getattr(builtins, key) : PyObject_GetAttr(builtins, key);
    if (found) return Ref::steal(found);
    // This replaces whatever exception the attribute lookup left, so the host sees a NameError.
    PyErr_Format(PyExc_NameError, "name '%.200s' is not defined", PyString_AS_STRING(key));
    fail_at(line);
}

// Subscript with a constant, non-negative index; never wrapped.
Ref RecordBuilder::item(PyObject* sequence, Py_ssize_t index, unsigned line) const {
    if (PyList_CheckExact(sequence)) {
        // An index past the end falls through to PyObject_GetItem, which raises the IndexError:
        // with four items, index 4 fails the test and goes that way.
        if (index < PyList_GET_SIZE(sequence)) return Ref::borrow(PyList_GET_ITEM(sequence, index));
    } else if (PyTuple_CheckExact(sequence)) {
        if (index < PyTuple_GET_SIZE(sequence)) return Ref::borrow(PyTuple_GET_ITEM(sequence, index));
    } else if (PySequenceMethods* methods = Py_TYPE(sequence)->tp_as_sequence; methods && methods->sq_item) {
        return Ref::steal(need(methods->sq_item(sequence, index), line));
    }
    // Types without sq_item, such as a dict, are subscripted with an int object as key.
    Ref key = Ref::steal(need(PyInt_FromSsize_t(index), line));
    return Ref::steal(need(PyObject_GetItem(sequence, key.get()), line));
}

// A call under the interpreter's recursion guard, as the interpreter
// itself calls objects.
Ref RecordBuilder::guarded_call(PyObject* callable, PyObject* arguments, unsigned line) const {
    ternaryfunc call = Py_TYPE(callable)->tp_call;
    if (!call) return Ref::steal(need(PyObject_Call(callable, arguments, nullptr), line));
    // On failure the guard has already lowered the depth again.
    if (Py_EnterRecursiveCall(" while calling a Python object")) fail_at(line);
    PyObject* result = call(callable, arguments, nullptr);
    // The depth must be lowered before need can throw, or a failed call would leave it raised.
    Py_LeaveRecursiveCall();
    if (!result && !PyErr_Occurred())
        PyErr_SetString(PyExc_SystemError, "NULL result without error in PyObject_Call");
    return Ref::steal(need(result, line));
}

Ref RecordBuilder::host_item(HostName name, long index, unsigned line) const {
    // The handle keeps the holder alive if host code run by the subscript rebinds the name.
    Ref holder = lookup(name, line);
    return item(holder.get(), index, line);
}

// Card(Rank[r], Suit[s]), one call per place where a card stands.
Ref RecordBuilder::card(const Node& node) const {
    Ref card_type = lookup(kCard, node.line);
    Ref rank = host_item(kRank, node.number, node.line);
    Ref suit = host_item(kSuit, node.suit, node.line);
    Ref arguments = Ref::steal(need(PyTuple_New(2), node.line));
    // The tuple takes over the reference, hence release; get would lead to a second decrement.
    PyTuple_SET_ITEM(arguments.get(), 0, rank.release());
    PyTuple_SET_ITEM(arguments.get(), 1, suit.release());
    Ref made = guarded_call(card_type.get(), arguments.get(), node.line);
    // Explicit resets fix the release order, callable before arguments; the destructors would run
    // the other way round.
    card_type.reset();
    arguments.reset();
    return made;
}

// Items first, then the container at its final length.
Ref RecordBuilder::sequence(const Node& node) const {
    std::vector<Ref> items;
    items.reserve(node.items.size());
    // If an item fails, no half-filled container exists yet, and the vector releases the items
    // already built.
    for (const Node& item_node : node.items) items.push_back(build(item_node));
    auto size = static_cast<Py_ssize_t>(items.size());
    if (node.kind == Node::Kind::Tuple) {
        Ref tuple = Ref::steal(need(PyTuple_New(size), node.line));
        for (Py_ssize_t i = 0; i < size; ++i) PyTuple_SET_ITEM(tuple.get(), i, items[static_cast<std::size_t>(i)].release());
        return tuple;
    }
    Ref list = Ref::steal(need(PyList_New(size), node.line));
    for (Py_ssize_t i = 0; i < size; ++i) PyList_SET_ITEM(list.get(), i, items[static_cast<std::size_t>(i)].release());
    return list;
}

// The container first, presized when it will hold more than eight entries;
// each entry is in before the next one is begun.
Ref RecordBuilder::dict(const Node& node) const {
    auto entries = static_cast<Py_ssize_t>(node.entry_count());
    Ref made = Ref::steal(need(entries > 8 ? _PyDict_NewPresized(entries) : PyDict_New(), node.line));
    // Keys sit at even positions with their values right after: items 0 and 1 form the first
    // entry, 2 and 3 the second.
    for (std::size_t i = 0; i < node.items.size(); i += 2) {
        const Node& key_node = node.items[i];
        Ref key = build(key_node);
        Ref value = build(node.items[i + 1]);
        // The dict takes its own references. A repeated key overwrites the earlier value, and an
        // unhashable key fails here under the key's line.
        if (PyDict_SetItem(made.get(), key.get(), value.get()) < 0) fail_at(key_node.line);
    }
    return made;
}

Ref RecordBuilder::build(const Node& node) const {
    switch (node.kind) {
        case Node::Kind::Bytes:
        case Node::Kind::Text: return constant(state_.strings, node.constant);
        case Node::Kind::Int: return constant(state_.ints, node.constant);
        case Node::Kind::Stamp: return constant(state_.stamps, node.constant);
        case Node::Kind::True: return Ref::borrow(Py_True);
        case Node::Kind::False: return Ref::borrow(Py_False);
        case Node::Kind::None: return Ref::borrow(Py_None);
        case Node::Kind::Card: return card(node);
        case Node::Kind::Seat: return host_item(kDirection, node.number, node.line);
        case Node::Kind::Vuln: return host_item(kVulnerable, node.number, node.line);
        case Node::Kind::List:
        case Node::Kind::Tuple: return sequence(node);
        case Node::Kind::Dict: return dict(node);
    }
    // Reached only when the kind matches no case above.
    PyErr_SetString(PyExc_SystemError, "unknown record value");
    fail_at(node.line);
}

}  // namespace kalvo::uebungsset
