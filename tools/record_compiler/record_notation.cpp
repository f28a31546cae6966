// Parser of the record notation (see record_notation.hpp).
#include "record_notation.hpp"

#include "utf8.hpp"

#include <algorithm>
#include <cctype>
#include <string>

namespace kalvo::uebungsset {
namespace {

// A character's position is the number stored in the node: 2 is rank 0 and A rank 12, C is suit 0
// and S suit 3, N is seat 0 and W seat 3. Reordering these strings changes the numbers in every
// record.
constexpr std::string_view kRanks = "23456789TJQKA";
constexpr std::string_view kSuits = "CDHS";
constexpr std::string_view kSeats = "NESW";

// The other builders start from this one, so each node carries the line that later errors report.
Node leaf(Node::Kind kind, unsigned line) {
    Node n;
    n.kind = kind;
    n.line = line;
    return n;
}

Node bytes(std::string text, unsigned line) {
    Node n = leaf(Node::Kind::Bytes, line);
    n.text = std::move(text);
    return n;
}

Node unicode(std::string text, unsigned line) {
    Node n = leaf(Node::Kind::Text, line);
    n.text = std::move(text);
    return n;
}

Node integer(long value, unsigned line) {
    Node n = leaf(Node::Kind::Int, line);
    n.number = value;
    return n;
}

Node seat(int index, unsigned line) {
    Node n = leaf(Node::Kind::Seat, line);
    n.number = index;
    return n;
}

// Both the brackets in the text and the word forms build their containers here, so one size limit
// holds for all of them. An excess is reported at the given line, where the container opened.
Node container(Node::Kind kind, std::vector<Node> items, unsigned line) {
    Node n = leaf(kind, line);
    n.items = std::move(items);
    if (n.entry_count() > kMostItems)
        throw NotationError(line, std::string(kind == Node::Kind::Dict    ? "a dict"
                                              : kind == Node::Kind::Tuple ? "a tuple"
                                                                          : "a list") +
                                      " holds at most " + std::to_string(kMostItems) +
                                      (kind == Node::Kind::Dict ? " entries" : " items"));
    return n;
}

// Counts the newlines at the end: "a\n\n" gives 2, "a" and the empty text give 0. The bound on
// `run` comes first, so the index can't go below zero.
std::size_t final_run(const std::string& text) {
    std::size_t run = 0;
    while (run < text.size() && text[text.size() - 1 - run] == '\n') ++run;
    return run;
}

// Kinds are compared first because the numbers overlap: the integer 1 and the seat E both hold 1
// but are different keys. Only byte strings, integers and seats are meant to reach this.
bool same_key(const Node& a, const Node& b) {
    if (a.kind != b.kind) return false;
    return a.kind == Node::Kind::Bytes ? a.text == b.text : a.number == b.number;
}

// A mistake in a value already read, reported at the line it stands on.
[[noreturn]] void error_at(const Node& node, const std::string& what) { throw NotationError(node.line, what); }
// For mistakes in a form as a whole, such as a wrong number of values, where no single node is to
// blame.
[[noreturn]] void error_at(unsigned line, const std::string& what) { throw NotationError(line, what); }

void require(const Node& node, Node::Kind kind, const std::string& what) {
    if (node.kind != kind) error_at(node, what);
}

// `items` holding a dict's entries so far: key, value, key, value ...
void require_new_key(const std::vector<Node>& items, const Node& key) {
    // Steps by two to look at keys only. It must run before the new key is appended, or the key
    // would match itself.
    for (std::size_t i = 0; i < items.size(); i += 2)
        if (same_key(items[i], key)) error_at(key, "key given twice in one dict");
}

// A recursive descent parser that reads the text once from front to back. Methods share the
// position and the line, and each leaves the position just after what it read. The first mistake
// throws, so there is no recovery.
class Parser {
public:
    Parser(std::string_view text, unsigned first_line) : text_(text), line_(first_line) {}

    // Trailing space and comments are skipped before the end is tested, so they may follow the
    // closing brace.
    Node record() {
        Node root = value();
        skip_space();
        if (pos_ != text_.size()) error("text after the record");
        require(root, Node::Kind::Dict, "the record must be a dict");
        return root;
    }

private:
    // A mistake at the reading position.
    [[noreturn]] void error(const std::string& what) const { throw NotationError(line_, what); }

    // A comma counts as space, so [QS 2C] and [QS, 2C] read the same. A # comment stops before its
    // newline, which the next round then counts. No other method advances line_, so none may step
    // over a newline itself.
    void skip_space() {
        while (pos_ < text_.size()) {
            char c = text_[pos_];
            if (c == '\n') {
                ++line_;
                ++pos_;
            } else if (c == ' ' || c == '\t' || c == '\r' || c == ',') {
                ++pos_;
            } else if (c == '#') {
                while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
            } else {
                return;
            }
        }
    }

    // Skips space first, so even a false answer may have moved the position and the line. At the
    // end of the text it is false for every character.
    bool at(char c) {
        skip_space();
        return pos_ < text_.size() && text_[pos_] == c;
    }

    void expect(char c) {
        if (!at(c)) error(std::string("expected '") + c + "'");
        ++pos_;
    }

    // The cast matters because std::isalnum is undefined for negative values, which a byte beyond
    // ASCII can have in a char. A character that can't start a word, such as a stray bracket, ends
    // in "expected a value".
    std::string word() {
        skip_space();
        std::size_t start = pos_;
        while (pos_ < text_.size() &&
               (std::isalnum(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '_'))
            ++pos_;
        if (start == pos_) error("expected a value");
        return std::string(text_.substr(start, pos_ - start));
    }

    // A quoted string never spans lines, so its mistakes are at line_.
    std::string quoted() {
        expect('"');
        std::string out;
        while (true) {
            if (pos_ >= text_.size()) error("unterminated string");
            char c = text_[pos_++];
            if (c == '"') return out;
            if (c == '\n') error("raw newline in a string; write \\n");
            if (c == '\\') {
                // A backslash may be the last character of the text, so the end is tested again
                // before the escaped character is read.
                if (pos_ >= text_.size()) error("unterminated string");
                char e = text_[pos_++];
                if (e == 'n') out += '\n';
                else if (e == '"' || e == '\\') out += e;
                else error(std::string("unknown escape \\") + e);
            } else {
                out += c;
            }
        }
    }

    // Items up to the closing bracket of a container opened on `line`.
    std::vector<Node> items_until(char close, unsigned line) {
        std::vector<Node> items;
        // at() is false both at the end of the text and before another item, so the end must be
        // tested apart. The error names the line of the opening bracket, as the end of the text
        // says little about which one was left open.
        while (!at(close)) {
            if (pos_ >= text_.size()) error_at(line, std::string("missing '") + close + "'");
            items.push_back(value());
        }
        ++pos_;
        return items;
    }

    std::vector<Node> arguments(const std::string& form, std::size_t count, unsigned line) {
        // Values are read up to the closing bracket before they are counted, so the message can
        // give the number found: stamp(1 2) takes 9 values, not 2.
        expect('(');
        std::vector<Node> args = items_until(')', line);
        if (args.size() != count)
            error_at(line, form + " takes " + std::to_string(count) + " values, not " + std::to_string(args.size()));
        return args;
    }

    Node dict(unsigned line) {
        std::vector<Node> items;
        while (!at('}')) {
            if (pos_ >= text_.size()) error_at(line, "missing '}'");
            Node key = value();
            // Limits keys to the kinds same_key can compare, and must come before the check for
            // duplicates.
            if (key.kind != Node::Kind::Bytes && key.kind != Node::Kind::Int && key.kind != Node::Kind::Seat)
                error_at(key, "a dict key is a byte string, an integer or a seat");
            require_new_key(items, key);
            expect(':');
            // Keys and values alternate in one vector, the layout require_new_key and the word
            // forms rely on too.
            items.push_back(std::move(key));
            items.push_back(value());
        }
        ++pos_;
        return container(Node::Kind::Dict, std::move(items), line);
    }

    Node value() {
        skip_space();
        if (pos_ >= text_.size()) error("expected a value");
        if (line_ > kLastLine) error("a value beyond line " + std::to_string(kLastLine) + " of the hand file");
        // Tested before the increment, so exactly kDeepestNesting levels pass and the next one
        // fails. This also bounds the recursion through value_at and the containers.
        if (depth_ == kDeepestNesting) error("values nest deeper than " + std::to_string(kDeepestNesting) + " levels");
        ++depth_;
        // The line is passed by value before anything is read, so a container that spans lines
        // keeps the one it opened on. A throw skips the decrement, which doesn't matter because it
        // ends the parse.
        Node node = value_at(line_);
        --depth_;
        return node;
    }

    Node value_at(unsigned line) {
        char c = text_[pos_];
        if (c == '"') {
            std::string text = quoted();
            if (!is_utf8(text)) error_at(line, "a byte string's bytes beyond ASCII must be UTF-8");
            return bytes(std::move(text), line);
        }
        // Only a u directly before a quote starts a unicode text; any other word with that letter
        // goes on to named().
        if (c == 'u' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '"') {
            ++pos_;
            std::string text = quoted();
            if (!is_utf8(text)) error_at(line, "a unicode text must be valid UTF-8");
            return unicode(std::move(text), line);
        }
        if (c == '[') {
            ++pos_;
            return container(Node::Kind::List, items_until(']', line), line);
        }
        // A bracket met here opens a tuple. The one after a word such as stamp is taken by that
        // form and doesn't come this way.
        if (c == '(') {
            ++pos_;
            return container(Node::Kind::Tuple, items_until(')', line), line);
        }
        if (c == '{') {
            ++pos_;
            return dict(line);
        }
        return named(word(), line);
    }

    Node named(const std::string& w, unsigned line) {
        // word() never returns an empty string, for which all_of would be true. Digits are tested
        // first, so 22 is an integer and not a card.
        if (std::all_of(w.begin(), w.end(), [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)); })) {
            // Nine digits reach at most 999999999, which fits even a 32-bit long, so std::stol
            // can't overflow. Leading zeros count towards the nine.
            if (w.size() > 9) error_at(line, "integer too large");
            return integer(std::stol(w), line);
        }
        if (w == "True") return leaf(Node::Kind::True, line);
        if (w == "False") return leaf(Node::Kind::False, line);
        if (w == "None") return leaf(Node::Kind::None, line);
        if (w.size() == 1 && kSeats.find(w[0]) != std::string_view::npos)
            return seat(static_cast<int>(kSeats.find(w[0])), line);
        // V followed by a digit is settled here: V4 gets its own message, while VA falls through
        // to the unknown word.
        if (w.size() == 2 && w[0] == 'V' && std::isdigit(static_cast<unsigned char>(w[1]))) {
            if (w[1] > '3') error_at(line, "a vulnerability is V0, V1, V2 or V3");
            Node n = leaf(Node::Kind::Vuln, line);
            n.number = w[1] - '0';
            return n;
        }
        // QS becomes rank 10 and suit 3, TD rank 8 and suit 1. The ten is written T, so a card is
        // two characters long.
        if (w.size() == 2 && kRanks.find(w[0]) != std::string_view::npos &&
            kSuits.find(w[1]) != std::string_view::npos) {
            Node n = leaf(Node::Kind::Card, line);
            n.number = static_cast<long>(kRanks.find(w[0]));
            n.suit = static_cast<int>(kSuits.find(w[1]));
            return n;
        }
        if (w == "lone") return commentary_lone(line);
        if (w == "stamp") return stamp(line);
        if (w == "step") return step(line);
        if (w == "sets") return sets(line);
        if (w == "egal") return egal(line);
        if (w == "line") return alternative_line(line);
        if (w == "board") return board(line);
        if (w == "explain") return explanation(line);
        error_at(line, "unknown word '" + w + "'");
    }

    // The fields stay as child nodes, so the collecting of integers finds them like any others.
    Node stamp(unsigned line) {
        std::vector<Node> fields = arguments("stamp", 9, line);
        for (const Node& f : fields) require(f, Node::Kind::Int, "a stamp holds nine integers");
        return container(Node::Kind::Stamp, std::move(fields), line);
    }

    Node step(unsigned line) {
        std::vector<Node> parts = arguments("step", 3, line);
        // The kind is tested before the size, and both before the loop that requires each item to
        // be a card. The result is a plain list of the three parts; nothing marks it as a step
        // later.
        if (parts[0].kind != Node::Kind::List || parts[0].items.empty() || parts[0].items.size() > 4)
            error_at(parts[0], "a step plays one to four cards");
        for (const Node& c : parts[0].items) require(c, Node::Kind::Card, "a step's first item lists cards");
        const char* what = "a step holds cards, a commentary dict and a hint dict";
        require(parts[1], Node::Kind::Dict, what);
        require(parts[2], Node::Kind::Dict, what);
        return container(Node::Kind::List, std::move(parts), line);
    }

    // Takes no brackets: the word alone stands for {"klassisch": u"\n"}.
    Node commentary_lone(unsigned line) {
        std::vector<Node> items;
        items.push_back(bytes("klassisch", line));
        items.push_back(unicode("\n", line));
        return container(Node::Kind::Dict, std::move(items), line);
    }

    Node sets(unsigned line) {
        std::vector<Node> args = arguments("sets", 2, line);
        const char* what = "sets takes a unicode text and the length of the second newline run";
        require(args[0], Node::Kind::Text, what);
        require(args[1], Node::Kind::Int, what);
        const std::string& classic = args[0].text;
        std::size_t run = final_run(classic);
        if (run == 0) error_at(args[0], "a commentary text ends in a newline");
        // The notation has no minus sign, so the number isn't negative and the cast keeps its
        // value.
        if (static_cast<std::size_t>(args[1].number) < run)
            error_at(args[1], "the \"Kurs Einsteiger\" run is never shorter than the \"klassisch\" one");
        // Swaps the final newlines for a run of the given length: "Text\n" with 2 gives
        // "Text\n\n". `classic` refers into args[0], so this must be done before args[0] is moved
        // into the dict below.
        std::string beginner = classic.substr(0, classic.size() - run) +
                               std::string(static_cast<std::size_t>(args[1].number), '\n');
        std::vector<Node> items;
        items.push_back(bytes("klassisch", line));
        items.push_back(std::move(args[0]));
        items.push_back(bytes("Kurs Einsteiger", line));
        items.push_back(unicode(std::move(beginner), line));
        return container(Node::Kind::Dict, std::move(items), line);
    }

    Node egal(unsigned line) {
        expect('(');
        std::vector<Node> seats = items_until(')', line);
        std::vector<Node> items;
        // egal(N S) becomes {N: "egal", S: "egal"}, in the order written, and egal() an empty
        // dict. The seats don't pass through dict(), so the check for duplicates is made here.
        for (Node& s : seats) {
            require(s, Node::Kind::Seat, "egal lists seats");
            require_new_key(items, s);
            items.push_back(std::move(s));
            items.push_back(bytes("egal", line));
        }
        return container(Node::Kind::Dict, std::move(items), line);
    }

    Node alternative_line(unsigned line) {
        expect('(');
        std::vector<Node> parts = items_until(')', line);
        if (parts.size() < 2) error_at(line, "a line holds steps and a board");
        std::vector<Node> items;
        // All parts but the last are numbered from 1, the last goes under "board": line(A B C)
        // becomes {1: A, 2: B, "board": C}. Each part's line is read before the part is moved.
        for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
            items.push_back(integer(static_cast<long>(i + 1), parts[i].line));
            items.push_back(std::move(parts[i]));
        }
        items.push_back(bytes("board", parts.back().line));
        items.push_back(std::move(parts.back()));
        return container(Node::Kind::Dict, std::move(items), line);
    }

    Node board(unsigned line) {
        std::vector<Node> a = arguments("board", 7, line);
        const char* what = "board takes a vulnerability, a dealer, four card lists and a stamp";
        require(a[0], Node::Kind::Vuln, what);
        require(a[1], Node::Kind::Seat, what);
        require(a[6], Node::Kind::Stamp, what);
        std::vector<Node> deal;
        // The card lists, arguments 2 to 5, belong to N, E, S and W in that order; the seat comes
        // from the position alone. An empty list is accepted.
        for (int s = 0; s < 4; ++s) {
            Node& cards = a[2 + s];
            require(cards, Node::Kind::List, "a board deals four card lists");
            deal.push_back(seat(s, cards.line));
            deal.push_back(std::move(cards));
        }
        // The entries are kept in this order, and later walks over the record see them so. "num"
        // is 1 for every board, not an argument.
        std::vector<Node> items;
        items.push_back(bytes("vuln", line));
        items.push_back(std::move(a[0]));
        items.push_back(bytes("num", line));
        items.push_back(integer(1, line));
        items.push_back(bytes("dealer", line));
        items.push_back(std::move(a[1]));
        items.push_back(bytes("deal", line));
        items.push_back(container(Node::Kind::Dict, std::move(deal), line));
        items.push_back(bytes("time", line));
        items.push_back(std::move(a[6]));
        return container(Node::Kind::Dict, std::move(items), line);
    }

    Node explanation(unsigned line) {
        std::vector<Node> a = arguments("explain", 4, line);
        const char* what = "explain takes a call, a reasons dict, a unicode text and an integer";
        require(a[0], Node::Kind::Bytes, what);
        require(a[1], Node::Kind::Dict, what);
        require(a[2], Node::Kind::Text, what);
        require(a[3], Node::Kind::Int, what);
        // Counted before the text is moved into the list. For "Gut.\n\n" the list's fourth item is
        // "\n\n", the text's own final newlines as a separate unicode text.
        std::size_t run = final_run(a[2].text);
        if (run == 0) error_at(a[2], "an explanation ends in a newline");
        std::vector<Node> items;
        items.push_back(std::move(a[0]));
        items.push_back(std::move(a[1]));
        items.push_back(std::move(a[2]));
        items.push_back(unicode(std::string(run, '\n'), line));
        items.push_back(std::move(a[3]));
        items.push_back(bytes("", line));
        return container(Node::Kind::List, std::move(items), line);
    }

    // A view, not a copy: the text must outlive the parser. The nodes get their strings from
    // buffers filled character by character, not from this view.
    std::string_view text_;
    std::size_t pos_ = 0;
    unsigned line_;
    unsigned depth_ = 0;   // of the value being read, the record being 1
};

}  // namespace

// Starting the count at `first_line` makes the lines in nodes and errors those of the surrounding
// source file. A mistake leaves as a NotationError, and no partial record is returned.
Node parse_record(std::string_view text, unsigned first_line) {
    return Parser(text, first_line).record();
}

}  // namespace kalvo::uebungsset
