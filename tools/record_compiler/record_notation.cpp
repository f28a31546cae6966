// Parser of the record notation (see record_notation.hpp).
#include "record_notation.hpp"

#include <algorithm>
#include <cctype>

namespace kalvo::uebungsset {
namespace {

constexpr std::string_view kRanks = "23456789TJQKA";
constexpr std::string_view kSuits = "CDHS";
constexpr std::string_view kSeats = "NESW";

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

Node container(Node::Kind kind, std::vector<Node> items, unsigned line) {
    Node n = leaf(kind, line);
    n.items = std::move(items);
    return n;
}

std::size_t final_run(const std::string& text) {
    std::size_t run = 0;
    while (run < text.size() && text[text.size() - 1 - run] == '\n') ++run;
    return run;
}

bool same_key(const Node& a, const Node& b) {
    if (a.kind != b.kind) return false;
    return a.kind == Node::Kind::Bytes ? a.text == b.text : a.number == b.number;
}

class Parser {
public:
    Parser(std::string_view text, unsigned first_line) : text_(text), line_(first_line) {}

    Node record() {
        Node root = value();
        skip_space();
        if (pos_ != text_.size()) error("text after the record");
        if (root.kind != Node::Kind::Dict) error("the record must be a dict");
        return root;
    }

private:
    [[noreturn]] void error(const std::string& what) const { throw NotationError(line_, what); }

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

    bool at(char c) {
        skip_space();
        return pos_ < text_.size() && text_[pos_] == c;
    }

    void expect(char c) {
        if (!at(c)) error(std::string("expected '") + c + "'");
        ++pos_;
    }

    std::string word() {
        skip_space();
        std::size_t start = pos_;
        while (pos_ < text_.size() &&
               (std::isalnum(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '_'))
            ++pos_;
        if (start == pos_) error("expected a value");
        return std::string(text_.substr(start, pos_ - start));
    }

    std::string quoted() {
        expect('"');
        std::string out;
        while (true) {
            if (pos_ >= text_.size()) error("unterminated string");
            char c = text_[pos_++];
            if (c == '"') return out;
            if (c == '\n') error("raw newline in a string; write \\n");
            if (c == '\\') {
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

    // Items up to the closing bracket.
    std::vector<Node> items_until(char close) {
        std::vector<Node> items;
        while (!at(close)) {
            if (pos_ >= text_.size()) error(std::string("missing '") + close + "'");
            items.push_back(value());
        }
        ++pos_;
        return items;
    }

    std::vector<Node> arguments(const std::string& form, std::size_t count) {
        expect('(');
        std::vector<Node> args = items_until(')');
        if (args.size() != count)
            error(form + " takes " + std::to_string(count) + " values, not " + std::to_string(args.size()));
        return args;
    }

    Node dict(unsigned line) {
        std::vector<Node> items;
        while (!at('}')) {
            if (pos_ >= text_.size()) error("missing '}'");
            Node key = value();
            if (key.kind != Node::Kind::Bytes && key.kind != Node::Kind::Int && key.kind != Node::Kind::Seat)
                error("a dict key is a byte string, an integer or a seat");
            for (std::size_t i = 0; i < items.size(); i += 2)
                if (same_key(items[i], key)) error("key given twice in one dict");
            expect(':');
            items.push_back(std::move(key));
            items.push_back(value());
        }
        ++pos_;
        return container(Node::Kind::Dict, std::move(items), line);
    }

    Node value() {
        skip_space();
        if (pos_ >= text_.size()) error("expected a value");
        unsigned line = line_;
        char c = text_[pos_];
        if (c == '"') return bytes(quoted(), line);
        if (c == 'u' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '"') {
            ++pos_;
            return unicode(quoted(), line);
        }
        if (c == '[') {
            ++pos_;
            return container(Node::Kind::List, items_until(']'), line);
        }
        if (c == '(') {
            ++pos_;
            return container(Node::Kind::Tuple, items_until(')'), line);
        }
        if (c == '{') {
            ++pos_;
            return dict(line);
        }
        return named(word(), line);
    }

    Node named(const std::string& w, unsigned line) {
        if (std::all_of(w.begin(), w.end(), [](char ch) { return std::isdigit(static_cast<unsigned char>(ch)); })) {
            if (w.size() > 9) error("integer too large");
            return integer(std::stol(w), line);
        }
        if (w == "True") return leaf(Node::Kind::True, line);
        if (w == "False") return leaf(Node::Kind::False, line);
        if (w == "None") return leaf(Node::Kind::None, line);
        if (w.size() == 1 && kSeats.find(w[0]) != std::string_view::npos)
            return seat(static_cast<int>(kSeats.find(w[0])), line);
        if (w.size() == 2 && w[0] == 'V' && std::isdigit(static_cast<unsigned char>(w[1]))) {
            Node n = leaf(Node::Kind::Vuln, line);
            n.number = w[1] - '0';
            return n;
        }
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
        error("unknown word '" + w + "'");
    }

    Node stamp(unsigned line) {
        std::vector<Node> fields = arguments("stamp", 9);
        for (const Node& f : fields)
            if (f.kind != Node::Kind::Int) error("a stamp holds nine integers");
        return container(Node::Kind::Stamp, std::move(fields), line);
    }

    Node step(unsigned line) {
        std::vector<Node> parts = arguments("step", 3);
        if (parts[0].kind != Node::Kind::List || parts[0].items.empty() || parts[0].items.size() > 4)
            error("a step plays one to four cards");
        for (const Node& c : parts[0].items)
            if (c.kind != Node::Kind::Card) error("a step's first item lists cards");
        if (parts[1].kind != Node::Kind::Dict || parts[2].kind != Node::Kind::Dict)
            error("a step holds cards, a commentary dict and a hint dict");
        return container(Node::Kind::List, std::move(parts), line);
    }

    Node commentary_lone(unsigned line) {
        std::vector<Node> items;
        items.push_back(bytes("klassisch", line));
        items.push_back(unicode("\n", line));
        return container(Node::Kind::Dict, std::move(items), line);
    }

    Node sets(unsigned line) {
        std::vector<Node> args = arguments("sets", 2);
        if (args[0].kind != Node::Kind::Text || args[1].kind != Node::Kind::Int)
            error("sets takes a unicode text and the length of the second newline run");
        const std::string& classic = args[0].text;
        std::size_t run = final_run(classic);
        if (run == 0) error("a commentary text ends in a newline");
        if (static_cast<std::size_t>(args[1].number) < run)
            error("the \"Kurs Einsteiger\" run is never shorter than the \"klassisch\" one");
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
        std::vector<Node> seats = items_until(')');
        std::vector<Node> items;
        for (Node& s : seats) {
            if (s.kind != Node::Kind::Seat) error("egal lists seats");
            items.push_back(std::move(s));
            items.push_back(bytes("egal", line));
        }
        return container(Node::Kind::Dict, std::move(items), line);
    }

    Node alternative_line(unsigned line) {
        expect('(');
        std::vector<Node> parts = items_until(')');
        if (parts.size() < 2) error("a line holds steps and a board");
        std::vector<Node> items;
        for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
            items.push_back(integer(static_cast<long>(i + 1), parts[i].line));
            items.push_back(std::move(parts[i]));
        }
        items.push_back(bytes("board", parts.back().line));
        items.push_back(std::move(parts.back()));
        return container(Node::Kind::Dict, std::move(items), line);
    }

    Node board(unsigned line) {
        std::vector<Node> a = arguments("board", 7);
        if (a[0].kind != Node::Kind::Vuln || a[1].kind != Node::Kind::Seat || a[6].kind != Node::Kind::Stamp)
            error("board takes a vulnerability, a dealer, four card lists and a stamp");
        std::vector<Node> deal;
        for (int s = 0; s < 4; ++s) {
            Node& cards = a[2 + s];
            if (cards.kind != Node::Kind::List) error("a board deals four card lists");
            deal.push_back(seat(s, cards.line));
            deal.push_back(std::move(cards));
        }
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
        std::vector<Node> a = arguments("explain", 4);
        if (a[0].kind != Node::Kind::Bytes || a[1].kind != Node::Kind::Dict ||
            a[2].kind != Node::Kind::Text || a[3].kind != Node::Kind::Int)
            error("explain takes a call, a reasons dict, a unicode text and an integer");
        std::size_t run = final_run(a[2].text);
        if (run == 0) error("an explanation ends in a newline");
        std::vector<Node> items;
        items.push_back(std::move(a[0]));
        items.push_back(std::move(a[1]));
        items.push_back(std::move(a[2]));
        items.push_back(unicode(std::string(run, '\n'), line));
        items.push_back(std::move(a[3]));
        items.push_back(bytes("", line));
        return container(Node::Kind::List, std::move(items), line);
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    unsigned line_;
};

}  // namespace

Node parse_record(std::string_view text, unsigned first_line) {
    return Parser(text, first_line).record();
}

}  // namespace kalvo::uebungsset
