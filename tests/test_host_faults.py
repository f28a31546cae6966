"""A host that lacks names, offers bad sequences or a failing Card: each
fault ends the import with its own exception, binds nothing and leaks
nothing; and a failure at each kind of step reports that step's line."""
import gc
import importlib
import os
import re
import sys
import types
import unittest

from lesson_support import (FAULT_CALLS_LIB as INTERPOSER, PACKAGE, SUPPORT_MODULE, TESTS_DIR, CountingCard,
                            CountingSequence, Item, built_hands, failed_import, figures, fresh_json, install_host,
                            lesson_entries, preloading, vocabulary_without)

import broken_host

STEP_LINES_SOURCE = os.path.join(TESTS_DIR, 'native', 'step_lines.cpp')
STEP_LINES_LOCATED = re.compile(r'^init kalvo\.uebungsset\.step_lines '
                                r'\(e:\\py\\kalvo\\uebungsset\\step_lines:(\d+)\)$')


def host_without(*missing, **replaced):
    vocabulary = vocabulary_without(*missing, **replaced)
    install_host({}, vocabulary)
    return vocabulary


def bound(hand):
    return set(vars(sys.modules[PACKAGE + '.' + hand])) & set([hand, '__test__'])


class Unhashable(object):
    __hash__ = None


class Refusing(object):
    """A host sequence of four whose item `refused` raises."""

    def __init__(self, kind, refused):
        self.items = [Item(kind, i) for i in range(4)]
        self.refused = refused

    def __getitem__(self, index):
        if index == self.refused:
            raise ValueError('%s %d refused' % (self.items[index].kind, index))
        return self.items[index]


def seats_unhashable_at(index):
    return [Unhashable() if i == index else Item('seat', i) for i in range(4)]


class MissingNames(unittest.TestCase):
    def test_first_name_needed_is_reported(self):
        for hand in built_hands():
            host_without('Card', 'Rank', 'Suit', 'Direction', 'Vulnerable')
            error, entries = failed_import(hand)
            self.assertEqual((type(error), str(error)),
                             (NameError, "name '%s' is not defined" % figures(hand)['first_missing_name']), hand)
            self.assertEqual(bound(hand), set(), hand)

    def test_card_looks_up_card_rank_suit_in_that_order(self):
        cases = [(('Rank', 'Suit'), 'Rank', 1), (('Suit',), 'Suit', 1), (('Direction',), 'Direction', 56)]
        for missing, reported, cards_asked in cases:
            host = host_without(*missing)
            error, entries = failed_import('hand1')
            self.assertEqual(str(error), "name '%s' is not defined" % reported)
            # the first thirteen keys, four hands and leadost among them, are built before teiler
            self.assertEqual(host['Card'].calls, cards_asked - 1 if reported != 'Direction' else cards_asked)
            self.assertEqual(entries[0][1], 4)

    def test_a_name_in_the_builtin_module_serves(self):
        result = fresh_json('''
import __builtin__, json
from lesson_support import CountingSequence, counting_vocabulary, import_hand, install_host
vocabulary = counting_vocabulary()
del vocabulary['Vulnerable']
install_host({}, vocabulary)
__builtin__.Vulnerable = CountingSequence('vuln', 4)
record = import_hand('hand1').hand1
print json.dumps([__builtin__.Vulnerable.count, record['gefahrenlage'] is __builtin__.Vulnerable.items[0],
                  vocabulary['Card'].calls])
''')
        self.assertEqual(result, [3, True, figures('hand1')['card_calls']])


class BadHostObjects(unittest.TestCase):
    def test_each_fault_gives_its_own_exception(self):
        cases = [
            ('short Rank', {'Rank': range(10)}, IndexError, 'list index out of range'),
            ('Rank not indexable', {'Rank': 7}, TypeError, "'int' object has no attribute '__getitem__'"),
            ('Rank a dict', {'Rank': {0: 0}}, KeyError, '10'),
            ('Card not callable', {'Card': 5}, TypeError, "'int' object is not callable"),
            ('Card raises', {'Card': CountingCard(fail_at=3)}, ValueError, 'card 3 refused'),
            ('Card silent', {'Card': broken_host.Silent()}, SystemError,
             'NULL result without error in PyObject_Call'),
            ('Direction silent', {'Direction': broken_host.Silent()}, SystemError,
             'error return without exception set'),
            ('seats unhashable', {'Direction': [Unhashable() for _ in range(4)]}, TypeError,
             "unhashable type: 'Unhashable'"),
        ]
        for label, replaced, error_type, message in cases:
            host_without(**replaced)
            error, entries = failed_import('hand1')
            self.assertEqual((type(error), str(error)), (error_type, message), label)
            self.assertEqual([e[1] for e in entries], [4], label)
            self.assertEqual(bound('hand1'), set(), label)

    def test_failing_card_stops_the_pass_and_releases_what_was_made(self):
        seats = CountingSequence('seat', 4)
        card = CountingCard(fail_at=200)
        host_without(Card=card, Direction=seats)
        gc.collect()
        before = [sys.getrefcount(s) for s in seats.items]
        error, entries = failed_import('hand1')
        gc.collect()
        self.assertEqual(card.calls, 200)
        self.assertEqual(len(card.made), 199)
        self.assertEqual([sys.getrefcount(c) for c in card.made], [3] * 199)   # the list, the loop, the call
        self.assertEqual([sys.getrefcount(s) for s in seats.items], before)

    def test_card_that_imports_the_module_afresh_is_refused(self):
        """The initialisation does not run twice at once: the inner import
        fails, and with it the card and the outer import; the next runs."""
        result = fresh_json('''
import json, sys
from lesson_support import PACKAGE, counting_vocabulary, failed_import, import_hand, install_host
refused = []
vocabulary = counting_vocabulary()
def card(rank, suit, make=vocabulary['Card']):
    if not refused:
        try:
            import_hand('hand1')
        except ImportError as error:
            refused.append(str(error))
            raise
    return make(rank, suit)
vocabulary['Card'] = card
install_host({}, vocabulary)
error, entries = failed_import('hand1')
install_host({}, counting_vocabulary())
print json.dumps([refused, type(error).__name__, str(error), [e[1] for e in entries], len(import_hand('hand1').hand1)])
''')
        running = 'init kalvo.uebungsset.hand1 is already running'
        self.assertEqual(result, [[running], 'ImportError', running, [4], figures('hand1')['keys']])

    def test_recursion_guard_trips_once_and_balances(self):
        result = fresh_json('''
import json, sys
import broken_host
from lesson_support import install_host, failed_import
def depth(n=0):
    try:
        return depth(n + 1)
    except RuntimeError:
        return n
install_host({}, dict(Card=broken_host.Deepening(), Rank=range(13), Suit=range(4), Direction=range(4),
                      Vulnerable=range(4)))
before = depth()
try:
    import kalvo.uebungsset.hand1     # a statement: the interpreter guards the import call itself
except RuntimeError as error:
    sys.setrecursionlimit(1000)
    print json.dumps([str(error), broken_host.deepening_calls(), depth() - before])
''')
        self.assertEqual(result, ['maximum recursion depth exceeded while calling a Python object', 1, 0])


def marked_lines():
    """{step kind: line} of the fixture step_lines, from the comment that
    names the kind on its line."""
    marked = {}
    with open(STEP_LINES_SOURCE) as source:
        for number, line in enumerate(source, 1):
            mark = re.search(r'\s# (\w+)$', line.rstrip())
            if mark:
                if mark.group(1) in marked:
                    raise AssertionError('%s marked twice in %s' % (mark.group(1), STEP_LINES_SOURCE))
                marked[mark.group(1)] = number
    return marked


def shown_entries(entries):
    """(source line, hand-file line of the located name) of each entry."""
    shown = []
    for entry in entries:
        located = STEP_LINES_LOCATED.match(entry[2])
        shown.append((entry[1], int(located.group(1)) if located else entry[2]))
    return shown


# Each kind of step that can fail at import and a failure made there: by
# the host (the names it replaces) where a host can fail the step, else by
# failing the step's own call, named as the interposer logs it, which only
# memory fails. The fixture makes each of those calls once in its record.
STEP_FAILURES = [
    ('Card', 'Card raises', lambda: dict(Card=CountingCard(fail_at=1)), (ValueError, 'card 1 refused')),
    ('Seat', "Direction's item raises", lambda: dict(Direction=Refusing('seat', 1)), (ValueError, 'seat 1 refused')),
    ('Vulnerability', "Vulnerable's item raises", lambda: dict(Vulnerable=Refusing('vuln', 1)),
     (ValueError, 'vuln 1 refused')),
    ('List', 'no memory', 'PyList_New 3', None),
    ('Tuple', 'no memory', 'PyTuple_New 3', None),
    ('Dict', 'no memory', 'PyDict_New', None),
    ('PresizedDict', 'no memory', '_PyDict_NewPresized 9', None),
    ('SetUnder', 'no memory', 'PyDict_SetItem under', None),
    ('SetConstant', 'no memory', 'PyDict_SetItem constant', None),
    ('SetPopped', 'seat key unhashable', lambda: dict(Direction=seats_unhashable_at(2)),
     (TypeError, "unhashable type: 'Unhashable'")),
    ('SetSeatConstant', "Direction's item raises", lambda: dict(Direction=Refusing('seat', 3)),
     (ValueError, 'seat 3 refused')),
    ('SetSeatConstant', 'seat key unhashable', lambda: dict(Direction=seats_unhashable_at(3)),
     (TypeError, "unhashable type: 'Unhashable'")),
]
# The record's own calls begin with its dict, the fixture's only one
# presized for eleven entries, and end before it is bound.
RECORD_CALLS = ('_PyDict_NewPresized 11', 'PyDict_SetItem step_lines')

# One import of step_lines with call K failed (0: none), the switch set,
# as the first import of a fresh interpreter: what it raised, its entries
# and the interposer's log.
IMPORT_WITH_CALL_FAILED = '''
import ctypes, json, sys, types
from lesson_support import SUPPORT_MODULE, counting_vocabulary, install_host, lesson_entries
faults = ctypes.CDLL(%r)
faults.fault_log.restype = ctypes.c_char_p
sys.modules.setdefault(SUPPORT_MODULE, types.ModuleType(SUPPORT_MODULE)).cline_in_traceback = True
install_host({}, counting_vocabulary())
faults.fault_reset()
faults.fault_arm(%d)
try:
    import step_lines
    outcome = [None, None, []]
except Exception as error:
    outcome = [type(error).__name__, str(error), [e[:3] for e in lesson_entries(sys.exc_info()[2])]]
print json.dumps(outcome + [faults.fault_log().splitlines()])
'''


class StepLines(unittest.TestCase):
    """A failure at each kind of step reports the step's own line in the
    hand file: the fixture step_lines (native/step_lines.cpp) puts each
    on a line of its own, its keys below their dict's opening line."""
    maxDiff = None

    def test_every_failing_kind_has_a_row(self):
        self.assertEqual(set(row[0] for row in STEP_FAILURES), set(marked_lines()))

    def test_host_failures(self):
        lines = marked_lines()
        expected, seen = [], []
        support = sys.modules.setdefault(SUPPORT_MODULE, types.ModuleType(SUPPORT_MODULE))
        before = dict(vars(support))
        support.cline_in_traceback = True
        try:
            for kind, failure, host, error in STEP_FAILURES:
                if isinstance(host, str):
                    continue
                host_without(**host())
                sys.modules.pop('step_lines', None)
                try:
                    importlib.import_module('step_lines')
                    seen.append((kind, failure, 'imported'))
                except Exception as raised:
                    seen.append((kind, failure, type(raised), str(raised),
                                 shown_entries(lesson_entries(sys.exc_info()[2]))))
                expected.append((kind, failure) + error + ([(4, lines[kind])],))
        finally:
            vars(support).clear()
            vars(support).update(before)
            sys.modules.pop('step_lines', None)
        self.assertEqual(seen, expected)

    @unittest.skipUnless(os.path.exists(INTERPOSER), 'interposer not built')
    def test_memory_failures(self):
        """Each step's call, found in a clean import's log, failed in a
        fresh interpreter of its own."""
        environment = preloading(INTERPOSER)
        error, message, entries, log = fresh_json(IMPORT_WITH_CALL_FAILED % (INTERPOSER, 0), env=environment)
        self.assertEqual((error, message, entries), (None, None, []), 'clean import')
        begin, end = [log.index(call) for call in RECORD_CALLS]
        lines = marked_lines()
        expected, seen = [], []
        for kind, failure, call, _ in STEP_FAILURES:
            if not isinstance(call, str):
                continue
            ks = [k for k in range(begin + 1, end + 1) if log[k - 1] == call]
            self.assertEqual(len(ks), 1, '%s: %r in the record\'s calls %s' % (kind, call, ks))
            error, message, entries, _ = fresh_json(IMPORT_WITH_CALL_FAILED % (INTERPOSER, ks[0]), env=environment)
            seen.append((kind, call, str(error), str(message), shown_entries(entries)))
            expected.append((kind, call, 'MemoryError', 'fault %d in %s' % (ks[0], call.split()[0]),
                             [(4, lines[kind])]))
        self.assertEqual(seen, expected)


if __name__ == '__main__':
    unittest.main()
