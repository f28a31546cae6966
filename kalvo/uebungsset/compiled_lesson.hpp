// A lesson as the record compiler leaves it in the module: its names, its
// constants and its record as a tape of building steps, all read-only data
// worked out when the module was built. An import only makes the objects.
#pragma once

#include <cstdint>

namespace kalvo::uebungsset {

class Kept;

enum class StringKind : std::uint8_t { Interned, Plain, Unicode };

struct StringConstant {
    StringKind kind;
    std::uint32_t length;   // bytes of `text`, without its terminating NUL
    const char* text;       // UTF-8 for a unicode text
};

// One step of the record walk over a stack of finished values. Constants
// are numbered in one space: strings, then integers, then date stamps,
// then True, False and None. What `small`, `a` and `b` hold depends on the
// code (a field a code does not name is 0); the accessors name them.
struct Step {
    enum Code : std::uint8_t {
        Push,              // push constant `a`
        Card,              // push Card(Rank[small], Suit[a])
        Seat,              // push Direction[small]
        Vulnerability,     // push Vulnerable[small]
        List,              // pop `a` values into a new list
        Tuple,             // pop `a` values into a new tuple
        Dict,              // push a new empty dict
        PresizedDict,      // push a new dict presized for `a` entries
        SetUnder,          // pop a value into the dict below it, under constant `a`
        SetConstant,       // constant `b` into the dict on top, under constant `a`
        SetPopped,         // pop a value and a key into the dict below them
        SetSeatConstant,   // constant `b` into the dict on top, under Direction[small]
    };
    Code code;
    std::uint8_t small;
    std::uint16_t a;
    std::uint16_t b;
    std::uint16_t line;    // in the hand file: where a failure of this step is reported

    unsigned constant() const { return a; }   // Push
    unsigned rank() const { return small; }   // Card
    unsigned suit() const { return a; }       // Card
    unsigned index() const { return small; }  // Seat, Vulnerability, SetSeatConstant: of Direction or Vulnerable
    unsigned count() const { return a; }      // List, Tuple: items; PresizedDict: entries
    unsigned key() const { return a; }        // SetUnder, SetConstant: the key's constant
    unsigned value() const { return b; }      // SetConstant, SetSeatConstant: the value's constant
};

// One slot of the walk's working space (record_walk.hpp).
struct WalkSlot;

// The frame's own strings, first in the string table and in this order.
// The switch's name is there too, though the failure path makes its own:
// it may have to read the switch before the table exists.
enum FrameName : std::uint8_t {
    kStarName, kSymbolsName, kCardModuleName, kImportName, kSwitchName, kTestName, kShortName,
    kCardName, kRankName, kSuitName, kDirectionName, kVulnerableName,
    kFrameNames
};

struct LessonNames {
    const char* short_name;    // "hand1": module name and record key
    const char* dotted;        // "kalvo.uebungsset.hand1"
    const char* init_text;     // "init kalvo.uebungsset.hand1"
    const char* file_name;     // "uebungsset\hand1"
    const char* source_path;   // "e:\py\kalvo\uebungsset\hand1"
};

struct CompiledLesson {
    LessonNames names;
    const StringConstant* strings;
    std::uint16_t string_count;
    const long* ints;                    // ascending
    std::uint16_t int_count;
    const std::uint16_t (*stamps)[9];    // each field the constant number of an integer
    std::uint16_t stamp_count;
    std::uint16_t frame_names[kFrameNames];
    const Step* tape;
    std::uint32_t tape_length;
    Kept* constants;                     // the module's storage, one per constant
    WalkSlot* walk_space;                // the module's storage, one slot per value the walk
                                         // holds at once at most, as the compiler counted them
};

}  // namespace kalvo::uebungsset
