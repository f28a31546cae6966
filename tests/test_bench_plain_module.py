"""The benchmark's plain Python modules: each builds its hand's record, and
the check that says so tells apart what 2.7 compares as equal."""
import marshal
import os
import sys
import unittest

from lesson_support import TESTS_DIR, built_hands, module_path

sys.path.insert(0, os.path.join(TESTS_DIR, '..', 'tools', 'bench'))
import hosts  # noqa: E402
import plain_module  # noqa: E402
from import_kinds import EntryPoint, PlainModule  # noqa: E402
from write_plain_modules import check_reproduces, written_module  # noqa: E402


def card(rank, suit):
    return hosts.Card(hosts.Symbol('Rank', rank), hosts.Symbol('Suit', suit))


def blob(record):
    return marshal.dumps(plain_module.compiled('t', plain_module.source('t', record)))


class PlainModules(unittest.TestCase):
    def test_each_hand_has_its_record_through_both_hosts(self):
        for hand in built_hands():
            name, _, code = written_module(module_path(hand))
            hosts.install(hosts.c_level())
            entry, plain = EntryPoint(module_path(hand)), PlainModule(name, code)
            entry.run()
            plain.run()
            self.assertEqual(plain.record(), entry.record(), hand)

    def test_check_tells_apart_what_compares_equal(self):
        seat = hosts.Symbol('Direction', 2)
        cases = [
            ({'text': u'egal'}, {'text': 'egal'}),
            ({'flag': True}, {'flag': 1}),
            ({'who': seat}, {'who': hosts.Symbol('Vulnerable', 2)}),
            ({'hint': {seat: 'egal'}}, {'hint': {hosts.Symbol('Direction', 3): 'egal'}}),
            ({'lead': [card(10, 0)]}, {'lead': [card(10, 1)]}),
            ({'lead': [card(10, 0)]}, {'lead': (card(10, 0),)}),
        ]
        for record, other in cases:
            with self.assertRaises(ValueError, msg=repr(record)):
                check_reproduces('t', blob(other), record, 1 if 'lead' in record else 0)
            check_reproduces('t', blob(record), record, 1 if 'lead' in record else 0)

    def test_check_counts_card_calls(self):
        record = {'lead': [card(10, 0), card(9, 0)]}
        with self.assertRaises(ValueError):
            check_reproduces('t', blob(record), record, 3)


if __name__ == '__main__':
    unittest.main()
