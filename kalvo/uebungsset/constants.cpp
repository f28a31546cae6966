// Collecting and making the record's constants.
#include "constants.hpp"

#include "failure.hpp"

#include <algorithm>

namespace kalvo::uebungsset {
namespace {

bool ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool ascii_digit(char c) { return c >= '0' && c <= '9'; }

// Identifier-shaped byte strings (and "*") are interned, all others plain.
ConstantTable::StringKind byte_kind(const std::string& text) {
    bool identifier = !text.empty() && ascii_letter(text[0]) &&
                      std::all_of(text.begin(), text.end(), [](char c) { return ascii_letter(c) || ascii_digit(c); });
    return identifier || text == "*" ? ConstantTable::StringKind::Interned : ConstantTable::StringKind::Plain;
}

}  // namespace

ConstantTable::ConstantTable(std::initializer_list<std::string_view> frame_names, Node& record) {
    for (std::string_view name : frame_names) add_string(byte_kind(std::string(name)), std::string(name));
    collect(record);
    std::sort(ints_.begin(), ints_.end());
    ints_.erase(std::unique(ints_.begin(), ints_.end()), ints_.end());
    number_ints(record);
}

std::size_t ConstantTable::add_string(StringKind kind, const std::string& text) {
    auto [place, added] = string_index_.try_emplace({kind, text}, strings_.size());
    if (added) strings_.push_back({kind, text});
    return place->second;
}

std::size_t ConstantTable::byte_string(std::string_view text) const {
    std::string key(text);
    return string_index_.at({byte_kind(key), key});
}

void ConstantTable::collect(Node& node) {
    switch (node.kind) {
        case Node::Kind::Bytes: node.constant = add_string(byte_kind(node.text), node.text); break;
        case Node::Kind::Text: node.constant = add_string(StringKind::Unicode, node.text); break;
        case Node::Kind::Int: ints_.push_back(node.number); break;
        case Node::Kind::Stamp:
            node.constant = stamps_.size();
            stamps_.push_back(&node);
            for (Node& field : node.items) collect(field);
            break;
        default:
            for (Node& item : node.items) collect(item);
    }
}

void ConstantTable::number_ints(Node& node) {
    if (node.kind == Node::Kind::Int)
        node.constant = static_cast<std::size_t>(std::lower_bound(ints_.begin(), ints_.end(), node.number) - ints_.begin());
    for (Node& item : node.items) number_ints(item);
}

void ConstantTable::make_strings(ModuleState& state) const {
    state.strings.resize(strings_.size());
    for (std::size_t i = 0; i < strings_.size(); ++i) {
        const StringEntry& entry = strings_[i];
        PyObject* made = nullptr;
        switch (entry.kind) {
            case StringKind::Unicode:
                made = PyUnicode_DecodeUTF8(entry.text.data(), static_cast<Py_ssize_t>(entry.text.size()), "strict");
                break;
            case StringKind::Interned: made = PyString_InternFromString(entry.text.c_str()); break;
            case StringKind::Plain:
                made = PyString_FromStringAndSize(entry.text.data(), static_cast<Py_ssize_t>(entry.text.size()));
                break;
        }
        state.strings[i].replace(Ref::steal(checked(made, kFrameLine, kConstantsFile + __LINE__)));
        // Hashed once here, before the many dict insertions that use it.
        if (PyObject_Hash(state.strings[i].get()) == -1) fail(kFrameLine, kConstantsFile + __LINE__);
    }
}

void ConstantTable::make_ints(ModuleState& state) const {
    state.ints.resize(ints_.size());
    for (std::size_t i = 0; i < ints_.size(); ++i)
        state.ints[i].replace(Ref::steal(checked(PyInt_FromLong(ints_[i]), kFrameLine, kConstantsFile + __LINE__)));
}

void ConstantTable::make_stamps(ModuleState& state) const {
    state.stamps.resize(stamps_.size());
    for (std::size_t s = 0; s < stamps_.size(); ++s) {
        const std::vector<Node>& f = stamps_[s]->items;
        auto field = [&](int i) { return state.ints[f[static_cast<std::size_t>(i)].constant].get(); };
        PyObject* stamp = PyTuple_Pack(9, field(0), field(1), field(2), field(3), field(4), field(5), field(6),
                                       field(7), field(8));
        state.stamps[s].replace(Ref::steal(checked(stamp, kRecordLine, kConstantsFile + __LINE__)));
    }
}

}  // namespace kalvo::uebungsset
