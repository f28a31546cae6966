// A small lesson module whose record puts each kind of step that can fail
// at import on a line of its own, named by the comment there. Keys stand
// below their dict's opening line, a value that is a step of its own below
// its key, items below their list's or tuple's opening: a step that reports
// a neighbour's line reports a line no comment names. The record is presized for eleven
// entries, the other dict for nine, one dict is plain and the list and the
// tuple of three items are the only ones of three: the call that makes
// each of them is the only one of its kind in the record.
#include "lesson_module.hpp"

namespace {

constexpr kalvo::uebungsset::LessonSource lesson{"step_lines", __LINE__, R"lesson({
  "card":
    KS                                                      # Card
  "seat":
    E                                                       # Seat
  "vulnerability":
    V1                                                      # Vulnerability
  "list": [                                                 # List
    1 2 3]
  "tuple": (                                                # Tuple
    1 2 3)
  "dict": {}                                                # Dict
  "presized": {                                             # PresizedDict
    1: 0, 2: 0, 3: 0, 4: 0, 5: 0, 6: 0, 7: 0, 8: 0, 9: 0}
  "under":                                                  # SetUnder
    [0]
  "constant": 0                                             # SetConstant
  S:                                                        # SetPopped
    N
  W: 0                                                      # SetSeatConstant
})lesson"};

}  // namespace

KALVO_LESSON_ENTRY(step_lines, lesson)
