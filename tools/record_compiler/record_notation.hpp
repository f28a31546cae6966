// The record notation: how a lesson hand writes its record as data.
//
// A hand file holds its record as one text in this notation. When the
// module is built, the record compiler parses the text into a tree of
// `Node`s and derives from it everything an import needs: the string
// table with each entry's kind, the integer constants, the date stamps,
// every dict's entry count and the tape of building steps.
//
// Values
//   "bytes"        byte string; escapes \n \" \\ ; bytes beyond ASCII pass
//                  through and must be UTF-8
//   u"text"        unicode text, written in UTF-8 (lesson texts, paths)
//   12             integer
//   True False None
//   QS  TD  2C     a card: rank 2-9 T J Q K A, suit C D H S; one Card() call
//   N E S W        a seat: Direction[0..3]
//   V0 V1 V2 V3    a vulnerability: Vulnerable[0..3]
//   [a b c]        list; items separated by blanks, newlines or commas
//   (a b)          tuple
//   {k: v, ...}    dict, entries in insertion order; a key is a byte
//                  string, an integer or a seat; no key twice
//   # ...          comment to the end of the line
//
// Forms (shorthand for shapes the lessons repeat; they expand to the plain
// values shown and nothing else)
//   stamp(2020 4 27 15 57 41 0 118 1)
//                  a DateStamp: nine integers, made once by the frame
//   step(CARDS COMMENTARY HINTS)
//                  [CARDS COMMENTARY HINTS], a solution step
//   sets(u"klassisch text\n" 2)
//                  {"klassisch": text, "Kurs Einsteiger": the same body
//                  followed by 2 newlines}; the number is the length of the
//                  "Kurs Einsteiger" final newline run, never shorter than
//                  the "klassisch" one
//   lone           {"klassisch": u"\n"}
//   egal(N E W)    {N: "egal", E: "egal", W: "egal"}
//   line(STEP ... BOARD)
//                  {1: STEP, 2: STEP, ..., "board": BOARD}
//   board(V3 W [N cards] [E cards] [S cards] [W cards] stamp(...))
//                  {"vuln": V3, "num": 1, "dealer": W,
//                   "deal": {N: [...], E: [...], S: [...], W: [...]},
//                   "time": stamp(...)}
//   explain("2NT" {"": ""} u"text\n\n" 0)
//                  ["2NT", {"": ""}, u"text\n\n", u"\n\n", 0, ""]: the
//                  fourth item is the text's final newline run
//
// Bounds, from the 16-bit fields in which a module keeps its record: a list
// or tuple holds at most 65535 items and a dict at most 65535 entries; a
// record has at most 65536 constants, counting each distinct string,
// integer and stamp, the module's own 12 names, and True, False and None;
// every value stands on one of the hand file's first 65535 lines (the
// 8-bit index of a rank, seat or vulnerability bounds nothing: the notation
// has 13 ranks, 4 seats and 4 vulnerabilities). And, so that the
// compiler's own recursion stays within a 1 MB stack, values nest at most
// 500 levels deep, the record being the first. Nothing else bounds a
// record: the module's walk space is sized for its record.
//
// A hand file gives its text with the line it starts on, so that every node
// knows its line in the hand source: a mistake in the text fails the build,
// "<hand file>:<line>: error: <what>", at the line of the mistaken value (a
// form's values are checked at their own lines; a wrong number of them, at
// the form's first line), and a value that fails at import reports it.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kalvo::uebungsset {

struct Node {
    enum class Kind : std::uint8_t {
        Bytes, Text, Int, True, False, None,
        Card, Seat, Vuln, Stamp,
        List, Tuple, Dict,
    };

    Kind kind = Kind::None;
    unsigned line = 0;          // line in the hand source
    long number = 0;            // Int value; Seat, Vuln index; Card rank
    int suit = 0;               // Card suit index
    std::string text;           // Bytes, Text
    std::vector<Node> items;    // List, Tuple, Stamp items; Dict: key, value, key, value ...

    std::size_t entry_count() const { return kind == Kind::Dict ? items.size() / 2 : items.size(); }
};

// A mistake in a hand's text: where and what.
struct NotationError : std::runtime_error {
    NotationError(unsigned line, const std::string& what)
        : std::runtime_error(what), line(line) {}
    unsigned line;
};

inline constexpr std::size_t kMostItems = 65535;
inline constexpr std::size_t kMostConstants = 65536;
inline constexpr unsigned kLastLine = 65535;
inline constexpr unsigned kDeepestNesting = 500;

// Parses one record text whose first character stands on `first_line`.
Node parse_record(std::string_view text, unsigned first_line);

}  // namespace kalvo::uebungsset
