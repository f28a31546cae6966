// The constants of one record: every distinct string, integer and date
// stamp, collected from the record itself and made once before the build.
#pragma once

#include "module_state.hpp"
#include "record_notation.hpp"

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kalvo::uebungsset {

class ConstantTable {
public:
    enum class StringKind { Interned, Plain, Unicode };
    struct StringEntry {
        StringKind kind;
        std::string text;
    };

    // Collects the frame's own names and everything the record holds, and
    // notes in each node the index of its constant.
    ConstantTable(std::initializer_list<std::string_view> frame_names, Node& record);

    const std::vector<StringEntry>& strings() const { return strings_; }
    const std::vector<long>& ints() const { return ints_; }
    const std::vector<const Node*>& stamps() const { return stamps_; }

    // Index of a byte string that the table holds.
    std::size_t byte_string(std::string_view text) const;

    // Makes every constant into the module state (string table and
    // integers: source line 1; date stamps: source line 4).
    void make_strings(ModuleState& state) const;
    void make_ints(ModuleState& state) const;
    void make_stamps(ModuleState& state) const;

private:
    std::size_t add_string(StringKind kind, const std::string& text);
    void collect(Node& node);
    void number_ints(Node& node);

    std::vector<StringEntry> strings_;
    std::map<std::pair<StringKind, std::string>, std::size_t, std::less<>> string_index_;
    std::vector<long> ints_;
    std::vector<const Node*> stamps_;
};

}  // namespace kalvo::uebungsset
