// The constants of one record, collected from the record itself: every
// distinct string with its kind, every distinct integer, every date stamp.
// They are numbered in one space, as the module keeps them: strings, then
// integers in ascending order, then stamps in walk order, then True, False
// and None.
#pragma once

#include "compiled_lesson.hpp"
#include "record_notation.hpp"

#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kalvo::uebungsset {

class RecordConstants {
public:
    struct String {
        StringKind kind;
        std::string text;
    };

    // The frame's own names come first, in `frame_names` order, then the
    // record's strings in walk order. More constants than the notation
    // allows are a NotationError at the record's first line.
    RecordConstants(const std::vector<std::string>& frame_names, const Node& record);

    const std::vector<String>& strings() const { return strings_; }
    const std::vector<long>& ints() const { return ints_; }
    const std::vector<std::array<long, 9>>& stamps() const { return stamps_; }

    // The number of a node's constant (strings, integers, stamps, True,
    // False, None); of a byte string the frame uses; of an integer.
    std::size_t number(const Node& node) const;
    std::size_t byte_string(const std::string& text) const;
    std::size_t integer(long value) const;
    std::size_t count() const { return strings_.size() + ints_.size() + stamps_.size() + 3; }

    static bool is_constant(const Node& node);

private:
    std::size_t add_string(StringKind kind, const std::string& text);
    void collect(const Node& node);

    std::vector<String> strings_;
    std::map<std::pair<StringKind, std::string>, std::size_t> string_numbers_;
    std::vector<long> ints_;
    std::vector<std::array<long, 9>> stamps_;   // field values
    std::map<const Node*, std::size_t> stamp_numbers_;
};

}  // namespace kalvo::uebungsset
