"""A host that lacks names, offers bad sequences or a failing Card: each
fault ends the import with its own exception, binds nothing and leaks
nothing."""
import gc
import sys
import unittest

from lesson_support import (PACKAGE, CountingCard, CountingSequence, built_hands, failed_import, figures,
                            fresh_json, install_host, vocabulary_without)

import broken_host


def host_without(*missing, **replaced):
    vocabulary = vocabulary_without(*missing, **replaced)
    install_host({}, vocabulary)
    return vocabulary


def bound(hand):
    return set(vars(sys.modules[PACKAGE + '.' + hand])) & set([hand, '__test__'])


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
        class Unhashable(object):
            __hash__ = None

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


if __name__ == '__main__':
    unittest.main()
