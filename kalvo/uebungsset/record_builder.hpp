// Turns a parsed record into Python objects, in the walk order the host
// sees: depth first, keys before values, every value finished before its
// container takes it.
#pragma once

#include "constants.hpp"
#include "module_state.hpp"
#include "py_ref.hpp"
#include "record_notation.hpp"

namespace kalvo::uebungsset {

class RecordBuilder {
public:
    RecordBuilder(const ModuleState& state, const ConstantTable& table);

    // The finished value; a failing step throws Failure (source line 4,
    // the node's line in the hand file) with the exception set.
    Ref build(const Node& node) const;

private:
    enum HostName { kCard, kRank, kSuit, kDirection, kVulnerable, kHostNames };

    Ref constant(const std::vector<Kept>& table, std::size_t index) const;
    Ref lookup(HostName name, unsigned line) const;
    Ref item(PyObject* sequence, Py_ssize_t index, unsigned line) const;
    Ref guarded_call(PyObject* callable, PyObject* arguments, unsigned line) const;
    Ref host_item(HostName name, long index, unsigned line) const;
    Ref card(const Node& node) const;
    Ref sequence(const Node& node) const;
    Ref dict(const Node& node) const;

    const ModuleState& state_;
    PyObject* names_[kHostNames];
};

}  // namespace kalvo::uebungsset
