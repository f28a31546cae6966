// Turning the record tree into building steps.
#include "tape.hpp"

#include <cstddef>
#include <cstdint>
#include <limits>

namespace kalvo::uebungsset {
namespace {

// Dicts of more than this many entries are created presized.
constexpr std::size_t kPlainDictLimit = 8;

// The notation's bounds are what a step's fields hold.
template <typename Field>
constexpr std::size_t kMost = std::numeric_limits<Field>::max();
static_assert(kMostItems <= kMost<decltype(Step::a)>, "a count");
// Constants are numbered from 0, so 65536 of them end at number 65535, the largest a 16-bit field
// holds; hence the bound less one. Both fields are checked because a step can name a key in `a`
// and its value in `b`.
static_assert(kMostConstants - 1 <= kMost<decltype(Step::a)> && kMostConstants - 1 <= kMost<decltype(Step::b)>,
              "a constant's number");
static_assert(kLastLine <= kMost<decltype(Step::line)>, "a line");

// Serves one record only: `finish` moves the tape out and does not reset `held_`.
class TapeWriter {
public:
    explicit TapeWriter(const RecordConstants& constants) : constants_(constants) {}

    Tape finish(const Node& record) {
        value(record);
        return std::move(tape_);
    }

private:
    // Emits one step; `pushed` is what it does to the number of values
    // held. The notation's bounds keep every field within its width.
    void emit(Step::Code code, const Node& node, unsigned small, std::size_t a, std::size_t b, int pushed) {
        tape_.steps.push_back(Step{code, static_cast<std::uint8_t>(small), static_cast<std::uint16_t>(a),
                                   static_cast<std::uint16_t>(b), static_cast<std::uint16_t>(node.line)});
        // `pushed` may be negative, so the sum is taken signed before it goes back to an unsigned
        // count.
        held_ = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(held_) + pushed);
        if (held_ > tape_.depth) tape_.depth = held_;
    }

    // Whatever a node holds, its steps leave exactly one more value held than before; containers
    // rely on this when they count what they take.
    void value(const Node& node) {
        if (RecordConstants::is_constant(node)) {
            emit(Step::Push, node, 0, constants_.number(node), 0, 1);
            return;
        }
        switch (node.kind) {
            case Node::Kind::Card:
                emit(Step::Card, node, static_cast<unsigned>(node.number), static_cast<std::size_t>(node.suit), 0, 1);
                break;
            case Node::Kind::Seat: emit(Step::Seat, node, static_cast<unsigned>(node.number), 0, 0, 1); break;
            case Node::Kind::Vuln: emit(Step::Vulnerability, node, static_cast<unsigned>(node.number), 0, 0, 1); break;
            case Node::Kind::List:
            case Node::Kind::Tuple: {
                for (const Node& item : node.items) value(item);
                int items = static_cast<int>(node.items.size());
                // The items come off and the container goes on: three cards raise the count by 3,
                // then 1 - 3 = -2 leaves one. An empty list adds 1.
                emit(node.kind == Node::Kind::List ? Step::List : Step::Tuple, node, 0, node.items.size(), 0, 1 - items);
                break;
            }
            case Node::Kind::Dict: dict(node); break;
            default: throw NotationError(node.line, "a value the walk cannot build");
        }
    }

    // The dict first, then each entry complete before the next is begun.
    void dict(const Node& node) {
        std::size_t entries = node.entry_count();
        // Eight entries still make a plain dict; nine make a presized one with 9 in `a`.
        if (entries > kPlainDictLimit) emit(Step::PresizedDict, node, 0, entries, 0, 1);
        else emit(Step::Dict, node, 0, 0, 0, 1);
        for (std::size_t i = 0; i < node.items.size(); i += 2) {
            const Node& key = node.items[i];
            const Node& item = node.items[i + 1];
            // Must come before the general non-constant key case, which would also accept a seat
            // but spend three steps on it.
            if (key.kind == Node::Kind::Seat && RecordConstants::is_constant(item)) {
                emit(Step::SetSeatConstant, key, static_cast<unsigned>(key.number), 0, constants_.number(item), 0);
            } else if (!RecordConstants::is_constant(key)) {
                value(key);
                value(item);
                // Key and value both lie above the dict: held counts run 1, 2, 3 and back to 1.
                // The step carries the key's line, not the value's.
                emit(Step::SetPopped, key, 0, 0, 0, -2);
            } else if (RecordConstants::is_constant(item)) {
                emit(Step::SetConstant, key, 0, constants_.number(key), constants_.number(item), 0);
            } else {
                value(item);
                // Only the value was pushed, as the key is named by number, so one value comes off
                // and the dict is on top again.
                emit(Step::SetUnder, key, 0, constants_.number(key), 0, -1);
            }
        }
    }

    const RecordConstants& constants_;
    Tape tape_;
    std::size_t held_ = 0;
};

}  // namespace

Tape write_tape(const Node& record, const RecordConstants& constants) {
    return TapeWriter(constants).finish(record);
}

}  // namespace kalvo::uebungsset
