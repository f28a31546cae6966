// The generated source of a lesson module's data.
#include "module_source.hpp"

#include "frame_config.hpp"

#include <cstdio>
#include <sstream>

namespace kalvo::uebungsset {
namespace {

// A C++ string literal of `text`; a long text is split after its line
// breaks into adjacent literals, one a line, so that the source reads as
// the text does and no piece grows past what a compiler takes.
std::string literal(const std::string& text, const char* continuation) {
    // Every byte leaves here as printable ASCII, so the generated source doesn't depend on the
    // encoding its compiler assumes. Adjacent literals are joined by the compiler, so splitting
    // doesn't change the value.
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            // An escaped question mark can't form a trigraph with its neighbours, which some
            // language modes would replace even inside a literal.
            case '?': out += "\\?"; break;
            case '\n':
                out += "\\n";
                // A line break at the very end opens no further piece: "a\nb" becomes two
                // literals, "a\n" one.
                if (i + 1 < text.size()) out += std::string("\"\n") + continuation + "\"";
                break;
            default:
                if (c >= 0x20 && c < 0x7f) {
                    out += static_cast<char>(c);
                } else {
                    char escaped[8];
                    // An octal escape ends after three digits, so a digit that follows in the text
                    // stays a character of its own; a hex escape would swallow it. Byte 0xC3
                    // becomes \303, four characters and the terminating zero in the buffer.
                    std::snprintf(escaped, sizeof escaped, "\\%03o", c);
                    out += escaped;
                }
        }
    }
    return out + "\"";
}

// The result is pasted into the generated source, so each string must spell the enumerator exactly
// as that source can name it. A new kind needs its case here, or its entry would be written with
// an empty name.
const char* kind_name(StringKind kind) {
    switch (kind) {
        case StringKind::Interned: return "StringKind::Interned";
        case StringKind::Plain: return "StringKind::Plain";
        case StringKind::Unicode: return "StringKind::Unicode";
    }
    return "";
}

// Works as kind_name does, for the first field of each tape row; a new step code needs its case
// here too.
const char* code_name(Step::Code code) {
    switch (code) {
        case Step::Push: return "Step::Push";
        case Step::Card: return "Step::Card";
        case Step::Seat: return "Step::Seat";
        case Step::Vulnerability: return "Step::Vulnerability";
        case Step::List: return "Step::List";
        case Step::Tuple: return "Step::Tuple";
        case Step::Dict: return "Step::Dict";
        case Step::PresizedDict: return "Step::PresizedDict";
        case Step::SetUnder: return "Step::SetUnder";
        case Step::SetConstant: return "Step::SetConstant";
        case Step::SetPopped: return "Step::SetPopped";
        case Step::SetSeatConstant: return "Step::SetSeatConstant";
    }
    return "";
}

// The rows follow the constant numbering, so a string's row index is its constant number. The
// length counts the bytes before escaping: a lone newline has length 1 though its literal spells
// two characters. The frame's names are in the table, so it isn't empty.
void write_strings(std::ostream& out, const RecordConstants& constants) {
    out << "const StringConstant strings[" << constants.strings().size() << "] = {\n";
    for (const RecordConstants::String& entry : constants.strings())
        out << "    {" << kind_name(entry.kind) << ", " << entry.text.size() << ", "
            << literal(entry.text, "        ") << "},\n";
    out << "};\n\n";
}

// A table that would be empty is not written (C++ has no zero-size
// array); the lesson then points to none (`point_to`).
void write_ints(std::ostream& out, const RecordConstants& constants) {
    // The ints are sorted and distinct already; the number of each is its index here plus the
    // number of strings.
    if (constants.ints().empty()) return;
    out << "const long ints[" << constants.ints().size() << "] = {";
    for (std::size_t i = 0; i < constants.ints().size(); ++i) out << (i ? ", " : "") << constants.ints()[i];
    out << "};\n\n";
}

// Each field as the number of its integer constant.
void write_stamps(std::ostream& out, const RecordConstants& constants) {
    if (constants.stamps().empty()) return;
    out << "const std::uint16_t stamps[" << constants.stamps().size() << "][9] = {\n";
    for (const auto& stamp : constants.stamps()) {
        out << "    {";
        // The nine fields were collected as ordinary integers too, so each can be looked up. With
        // 20 strings and the integers 0, 1 and 2024, a field of 2024 is written as 22.
        for (std::size_t i = 0; i < stamp.size(); ++i) out << (i ? ", " : "") << constants.integer(stamp[i]);
        out << "},\n";
    }
    out << "};\n\n";
}

// A table's entry in the lesson: where it is and its length.
void point_to(std::ostream& out, const char* table, std::size_t length) {
    // The test matches the early returns in write_ints and write_stamps: a table left out there is
    // written here as "nullptr, 0", so the lesson never names an array that doesn't exist.
    out << "    " << (length ? table : "nullptr") << ", " << length << ",\n";
}

// The cast of `small` makes it print as a number, where a stream would write a character-sized
// integer as a character.
void write_tape(std::ostream& out, const Tape& tape) {
    out << "const Step tape[" << tape.steps.size() << "] = {\n";
    for (const Step& step : tape.steps)
        out << "    {" << code_name(step.code) << ", " << unsigned(step.small) << ", " << step.a << ", " << step.b << ", "
            << step.line << "},\n";
    out << "};\n\n";
}

}  // namespace

// module_source reads this list by index up to kFrameNames, so order and length both matter. The
// same list must go to the RecordConstants constructor, as the lookups there fail for a name that
// was never added.
std::vector<std::string> frame_strings(const std::string& short_name) {
    return {"*", "symbols", "card", "__import__", "cline_in_traceback", "__test__", short_name,
            "Card", "Rank", "Suit", "Direction", "Vulnerable"};
}

// The tables come first because the lesson at the end refers to them by name. The lesson is
// initialised by position, so the pieces must keep the order of CompiledLesson's fields.
std::string module_source(const ModuleIdentity& identity, const RecordConstants& constants, const Tape& tape) {
    const std::string& name = identity.short_name;
    const std::string dotted = std::string(kPackage) + "." + name;
    std::ostringstream out;
    out << "// The data of lesson module " << name << ", written by the record compiler from\n// "
        << identity.hand_file << " when the module was built.\n"
        << "#include \"module_entry.hpp\"\n\nnamespace {\n\nusing namespace kalvo::uebungsset;\n\n";
    write_strings(out, constants);
    write_ints(out, constants);
    write_stamps(out, constants);
    write_tape(out, tape);
    // One slot for each constant number, True, False and None included.
    out << "Kept constants[" << constants.count() << "];\n\n";
    out << "// One slot for each value the walk holds at once at most.\n"
        << "WalkSlot walk_space[" << tape.depth << "];\n\n";
    out << "const CompiledLesson lesson = {\n"
        << "    {" << literal(name, "") << ", " << literal(dotted, "") << ", " << literal("init " + dotted, "")
        << ",\n     " << literal(kFileNamePrefix + name, "") << ", " << literal(kSourcePathPrefix + name, "") << "},\n";
    point_to(out, "strings", constants.strings().size());
    point_to(out, "ints", constants.ints().size());
    point_to(out, "stamps", constants.stamps().size());
    out << "    {";
    const std::vector<std::string> names = frame_strings(name);
    // Writes each frame name as its constant number, found by text; a name missing from
    // `constants` would end in std::out_of_range.
    for (int i = 0; i < kFrameNames; ++i) out << (i ? ", " : "") << constants.byte_string(names[i]);
    out << "},\n"
        << "    tape, " << tape.steps.size() << ",\n"
        << "    constants,\n    walk_space,\n};\n\n}  // namespace\n\n"
        << "KALVO_MODULE_ENTRY(" << name << ", lesson)\n";
    return out.str();
}

}  // namespace kalvo::uebungsset
