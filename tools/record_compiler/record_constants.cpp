// Collecting a record's constants and numbering them.
#include "record_constants.hpp"

#include <algorithm>
#include <string>

namespace kalvo::uebungsset {
namespace {

bool ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool ascii_digit(char c) { return c >= '0' && c <= '9'; }

// Identifier-shaped byte strings (and "*") are interned, all others plain.
StringKind byte_kind(const std::string& text) {
    // The empty test comes first, so text[0] is read only where there is one. "hand1" is interned;
    // "1NT" (leading digit), "Kurs Einsteiger" (space) and "" are plain.
    bool identifier = !text.empty() && ascii_letter(text[0]) &&
                      std::all_of(text.begin(), text.end(), [](char c) { return ascii_letter(c) || ascii_digit(c); });
    return identifier || text == "*" ? StringKind::Interned : StringKind::Plain;
}

// Walks every child, so dict keys and the fields of stamps are collected as well. Duplicates stay
// in until the constructor removes them.
void collect_ints(const Node& node, std::vector<long>& ints) {
    if (node.kind == Node::Kind::Int) ints.push_back(node.number);
    for (const Node& item : node.items) collect_ints(item, ints);
}

}  // namespace

// The frame's names go in before the record's strings and so take the lowest numbers. The integers
// are sorted before duplicates are erased, since std::unique drops only neighbours: 3, 1, 3
// becomes 1, 3. The limit is tested last, once every table has its final size.
RecordConstants::RecordConstants(const std::vector<std::string>& frame_names, const Node& record) {
    for (const std::string& name : frame_names) add_string(byte_kind(name), name);
    collect_ints(record, ints_);
    std::sort(ints_.begin(), ints_.end());
    ints_.erase(std::unique(ints_.begin(), ints_.end()), ints_.end());
    collect(record);
    if (count() > kMostConstants)
        throw NotationError(record.line, "more than " + std::to_string(kMostConstants) +
                                             " constants in one record (each distinct string, integer and stamp, "
                                             "the module's own names, True, False and None)");
}

// The kinds that are true here are those number() can answer; both switches must change together.
bool RecordConstants::is_constant(const Node& node) {
    switch (node.kind) {
        case Node::Kind::Bytes:
        case Node::Kind::Text:
        case Node::Kind::Int:
        case Node::Kind::Stamp:
        case Node::Kind::True:
        case Node::Kind::False:
        case Node::Kind::None: return true;
        default: return false;
    }
}

// try_emplace leaves an existing entry alone, so a repeated string returns its first number. The
// kind is part of the key: the same text as a byte string and as a unicode text makes two
// constants.
std::size_t RecordConstants::add_string(StringKind kind, const std::string& text) {
    auto [place, added] = string_numbers_.try_emplace({kind, text}, strings_.size());
    if (added) strings_.push_back({kind, text});
    return place->second;
}

void RecordConstants::collect(const Node& node) {
    switch (node.kind) {
        case Node::Kind::Bytes: add_string(byte_kind(node.text), node.text); break;
        case Node::Kind::Text: add_string(StringKind::Unicode, node.text); break;
        // The fields aren't visited again, as collect_ints has them already. Equal stamps aren't
        // merged. Reading nine items relies on the parser, which builds a stamp only from nine
        // integers.
        case Node::Kind::Stamp: {
            std::array<long, 9> fields{};
            for (std::size_t i = 0; i < fields.size(); ++i) fields[i] = node.items[i].number;
            // The key is the node's address, so the record must stay in place, neither moved nor
            // copied, for as long as number() is asked about its stamps.
            stamp_numbers_.emplace(&node, stamps_.size());
            stamps_.push_back(fields);
            break;
        }
        default:
            for (const Node& item : node.items) collect(item);
    }
}

std::size_t RecordConstants::byte_string(const std::string& text) const {
    return string_numbers_.at({byte_kind(text), text});
}

// The binary search needs ints_ sorted and `value` among them: it isn't checked, and an absent
// value would get the number of another constant.
std::size_t RecordConstants::integer(long value) const {
    return strings_.size() + static_cast<std::size_t>(std::lower_bound(ints_.begin(), ints_.end(), value) - ints_.begin());
}

// Each table's numbers start where the previous one ends. With 12 strings, 3 integers and 1 stamp,
// the stamp is 15, True 16, False 17 and None 18, and count() is 19.
std::size_t RecordConstants::number(const Node& node) const {
    std::size_t singletons = strings_.size() + ints_.size() + stamps_.size();
    switch (node.kind) {
        case Node::Kind::Bytes: return byte_string(node.text);
        case Node::Kind::Text: return string_numbers_.at({StringKind::Unicode, node.text});
        case Node::Kind::Int: return integer(node.number);
        case Node::Kind::Stamp: return strings_.size() + ints_.size() + stamp_numbers_.at(&node);
        case Node::Kind::True: return singletons;
        case Node::Kind::False: return singletons + 1;
        case Node::Kind::None: return singletons + 2;
        default: throw NotationError(node.line, "not a constant");
    }
}

}  // namespace kalvo::uebungsset
