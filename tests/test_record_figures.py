"""The build as a host sees it: host calls, dict sizes and shared constants.

Each hand is imported once through a counting fake host.
"""
import struct
import sys
import unittest

from lesson_support import (FakeCard, built_hands, counting_vocabulary, figures, import_hand, install_host,
                            walk)

FRAME_NAMES = ['*', 'symbols', 'card', '__import__', 'cline_in_traceback', '__test__',
               'Card', 'Rank', 'Suit', 'Direction', 'Vulnerable']
ENTRY_SIZE = struct.calcsize('P') * 3
RECORDS = {}


def setUpModule():
    for hand in built_hands():
        host = counting_vocabulary()
        install_host({'Rank': host['Rank'], 'Suit': host['Suit'], 'Direction': host['Direction'],
                      'Vulnerable': host['Vulnerable']}, {'Card': host['Card']})
        module = import_hand(hand)
        RECORDS[hand] = (module, getattr(module, hand), host)


def table_size(entries, presized):
    """Slots of a dict that received `entries` new keys, as the interpreter
    sizes it: created plain or presized, grown when two thirds full."""
    def fitting(minimum):
        size = 8
        while size <= minimum:
            size <<= 1
        return size
    size = fitting(entries) if presized else 8
    for used in range(1, entries + 1):
        if used * 3 >= size * 2:
            size = fitting(used * 4)
    return size


def slots(d):
    extra = sys.getsizeof(d) - sys.getsizeof({})
    return extra // ENTRY_SIZE if extra else 8


def is_identifier(text):
    return text == '*' or (text != '' and (text[0].isalpha() or text[0] == '_') and
                           all(c.isalnum() or c == '_' for c in text) and all(ord(c) < 128 for c in text))


def strings_of(record):
    """Every string of the record, keys and values, with where it stands."""
    for path, value in walk(record):
        if isinstance(value, dict):
            for key in value:
                if isinstance(key, basestring):
                    yield key
        if isinstance(value, basestring):
            yield value


class HostCalls(unittest.TestCase):
    def test_host_vocabulary_is_used_as_counted(self):
        for hand, (module, record, host) in sorted(RECORDS.items()):
            numbers = figures(hand)
            self.assertEqual((host['Card'].calls, host['Rank'].count, host['Suit'].count),
                             (numbers['card_calls'],) * 3, hand)
            self.assertEqual((host['Direction'].count, host['Vulnerable'].count),
                             (numbers['direction_items'], numbers['vulnerable_items']), hand)

    def test_every_card_place_is_its_own_card(self):
        for hand, (module, record, host) in sorted(RECORDS.items()):
            made = [v for _, v in walk(record) if isinstance(v, FakeCard)]
            self.assertEqual(len(set(map(id, made))), figures(hand)['card_calls'], hand)
            self.assertEqual(sorted(map(id, made)), sorted(map(id, host['Card'].made)))
            seats = set(id(v) for _, v in walk(record) if getattr(v, 'kind', None) == 'seat')
            seat_keys = set(id(k) for _, v in walk(record) if isinstance(v, dict) for k in v
                            if getattr(k, 'kind', None) == 'seat')
            self.assertLessEqual(seats | seat_keys, set(map(id, host['Direction'].items)), hand)


class Containers(unittest.TestCase):
    def test_dicts_are_presized_exactly_where_they_hold_more_than_eight(self):
        for hand, (module, record, host) in sorted(RECORDS.items()):
            presized = figures(hand)['presized']
            self.assertEqual(len(record), figures(hand)['keys'], hand)
            for path, value in walk(record):
                if isinstance(value, dict):
                    self.assertEqual(len(value) > 8, path in presized, '%s %r' % (hand, path))
                    if path in presized:
                        self.assertEqual(len(value), presized[path], '%s %r' % (hand, path))
                    self.assertEqual(slots(value), table_size(len(value), path in presized), '%s %r' % (hand, path))

    def test_module_holds_the_record_and_an_empty_test_dict(self):
        for hand, (module, record, host) in sorted(RECORDS.items()):
            self.assertEqual(module.__test__, {})
            self.assertIs(module.__builtins__, sys.modules['__builtin__'])
            own = set(vars(module)) - set(['__name__', '__doc__', '__file__', '__package__'])
            self.assertEqual(own, set([hand, '__test__', '__builtins__', 'Card', 'Rank', 'Suit', 'Direction',
                                       'Vulnerable']))


class WalkOrder(unittest.TestCase):
    def test_host_sees_keys_before_values_and_rank_before_suit_before_card(self):
        events = []

        class Logged(object):
            def __init__(self, tag):
                self.tag = tag

            def __getitem__(self, index):
                events.append(self.tag + str(index))
                return (self.tag, index)

        def card(rank, suit):
            events.append('C')
            return (rank, suit)

        install_host({'Rank': Logged('R'), 'Suit': Logged('S'), 'Direction': Logged('D')},
                     {'Vulnerable': Logged('V'), 'Card': card})
        import walk_order
        self.assertEqual(events, ['R10', 'S3', 'C', 'R0', 'S0', 'C',
                                  'D2', 'R1', 'S2', 'C', 'D0', 'V2',
                                  'D3', 'D1', 'R12', 'S1', 'C', 'D0', 'R2', 'S3', 'C',
                                  'R8', 'S1', 'C', 'D3'])
        record = walk_order.walk_order
        self.assertEqual(record['pair'], (('D', 3), {('D', 1): (('R', 12), ('S', 1)), ('D', 0): (('R', 2), ('S', 3))}))
        # eight entries grow a plain table to 32 slots; nine fit the 16 of a presized one
        self.assertEqual([slots(record[key]) for key in ('eight', 'nine')], [32, 16])


class Constants(unittest.TestCase):
    def test_string_table_split(self):
        for hand, (module, record, host) in sorted(RECORDS.items()):
            texts = set(FRAME_NAMES + [hand])
            texts.update(strings_of(record))
            unicode_texts = [t for t in texts if isinstance(t, unicode)]
            interned = [t for t in texts if isinstance(t, str) and is_identifier(t)]
            plain = [t for t in texts if isinstance(t, str) and not is_identifier(t)]
            self.assertEqual((len(interned), len(plain), len(unicode_texts)), figures(hand)['strings'], hand)

    def test_equal_texts_are_one_object_and_identifiers_are_interned(self):
        for hand, (module, record, host) in sorted(RECORDS.items()):
            first = {}
            for text in strings_of(record):
                kept = first.setdefault((type(text), text), text)
                self.assertIs(kept, text, '%s %r' % (hand, text))
                # The interpreter itself shares its empty and one-character strings.
                if isinstance(text, str) and len(text) > 1:
                    copy = ''.join(list(text) + [''])
                    self.assertEqual(intern(copy) is text, is_identifier(text), '%s %r' % (hand, text))

    def test_integers_and_date_stamps(self):
        for hand, (module, record, host) in sorted(RECORDS.items()):
            numbers = figures(hand)
            ints = {}
            stamps = []
            for path, value in walk(record):
                if isinstance(value, dict):
                    for key in value:
                        if isinstance(key, int):
                            self.assertIs(ints.setdefault(key, key), key)
                if type(value) is int:
                    self.assertIs(ints.setdefault(value, value), value, '%s %r' % (hand, path))
                if isinstance(value, tuple) and len(value) == 9:
                    stamps.append(value)
            self.assertEqual(sorted(ints), sorted(numbers['ints']), hand)
            self.assertEqual(sorted(stamps), sorted(numbers['stamps']), hand)
            self.assertEqual(len(set(map(id, stamps))), len(stamps))
            boards = [line['board']['time'] for line in record['loesung']['gethypstate'].values()]
            self.assertEqual(sorted(map(id, boards)), sorted(map(id, stamps)))


if __name__ == '__main__':
    unittest.main()
