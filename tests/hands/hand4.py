# -*- coding: utf-8 -*-
"""Course hand 62: figures of the record and what is easy to get wrong in it."""
import unittest

from lesson_support import card_code, fresh_json, hint_words, seat_index, stand_in_record, step_cards

FIGURES = {
    'keys': 60,
    'card_calls': 586,
    'direction_items': 239,
    'vulnerable_items': 3,
    'strings': (112, 20, 32),          # interned, plain, unicode
    'ints': range(0, 18) + [26, 37, 52, 55, 101, 2020],
    'stamps': [(2020, 4, 10, 13, 26, 52, 4, 101, 1), (2020, 4, 10, 13, 37, 55, 4, 101, 1)],
    # key path of every dict created presized, with its entry count
    'presized': {(): 60, ('loesung',): 20, ('loesung', 'gethypstate', 5): 16, ('loesung', 'gethypstate', 6): 12,
                 ('bed2',): 15, ('bed4',): 14, ('bed1',): 9, ('ausspiele',): 9},
    'first_missing_name': 'Card',
    'westvariantenr': 9,
    'lines': {5: 10, 6: 8},            # N-S tricks at the end of each alternative line
    'last_main_commentary': {},
}

# The record's keys that hold cards, in the order the module inserts them.
CARD_KEYS = ['ostvar1', 'leadost', 'westvar4', 'westvar6', 'westvar1', 'westvar2', 'westvar3', 'westvar8',
             'westvar9', 'bed3', 'bed1', 'leadwest', 'bed2', 'ostvar2', 'ostvar3', 'ostvar4', 'ostvar5', 'ostvar6',
             'nord', 'ostvar8', 'ostvar9', 'sued', 'bed4', 'ostvar7', 'loesung', 'westvar5', 'ausspiel', 'westvar7']

WEIGHED = ('gleichwertig\nklein',) * 4




def deal(board):
    return dict((repr(seat), [card_code(c) for c in cards]) for seat, cards in board['deal'].items())


class Hand4Specifics(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.record = stand_in_record('hand4')
        cls.solution = cls.record['loesung']
        cls.lines = cls.solution['gethypstate']

    def test_solution_ends_with_step_seventeen_after_the_lines(self):
        self.assertEqual(self.solution.keys(), range(1, 17) + ['gethypstate', 'displayhypstate', 'ende', 17])
        self.assertEqual(self.solution['displayhypstate'], [5, 6])
        self.assertEqual(self.lines.keys(), [5, 6])
        self.assertEqual(self.solution['ende'], 17)
        self.assertEqual(self.solution[17][1], {})
        self.assertEqual(self.lines[5].keys(), range(1, 16) + ['board'])
        self.assertEqual(self.lines[6].keys(), range(1, 12) + ['board'])

    def test_keys_with_cards_are_built_in_insertion_order(self):
        # The counting host sees the cards in the order they are made; each
        # key's cards form one run, and the runs follow the key order, which
        # puts bed3 before bed1, bed2 and bed4. Iterating the record would not
        # show it: its table gives the same order for ascending conditions.
        runs, parts = fresh_json(
            'import json, lesson_support as s\n'
            'host = s.counting_vocabulary()\n'
            's.install_host({}, host)\n'
            'record = s.import_hand("hand4").hand4\n'
            'at = dict((id(c), i) for i, c in enumerate(host["Card"].made))\n'
            'runs = []\n'
            'for key, value in record.items():\n'
            '    places = [at[id(v)] for _, v in s.walk(value) if id(v) in at]\n'
            '    if places:\n'
            '        runs.append((min(places), max(places), len(places), key))\n'
            'solution = record["loesung"]\n'
            'parts = [solution[16], solution["gethypstate"][5], solution["gethypstate"][6], solution[17]]\n'
            'print json.dumps([sorted(runs), [sorted(at[id(v)] for _, v in s.walk(p) if id(v) in at) for p in parts]])\n')
        self.assertEqual([key for _, _, _, key in runs], CARD_KEYS)
        for (first, last, count, key), following in zip(runs, runs[1:] + [[586]]):
            self.assertEqual((last - first + 1, last + 1), (count, following[0]), key)
        # Both lines are built between step 16 and step 17, the solution's last card run.
        self.assertEqual([len(p) for p in parts], [4, 96, 92, 4])
        self.assertEqual(sum(parts, []), range(parts[0][0], parts[0][0] + 196))

    def test_only_bed3_has_the_flag_and_the_exact_words(self):
        patterns = dict(((name, label), self.record[name][label]) for name in ('bed1', 'bed2', 'bed3', 'bed4')
                        for label in self.record[name]['stichliste'])
        self.assertEqual(len(patterns), 18)
        bed3 = patterns.pop(('bed3', 'Stich 7'))
        self.assertEqual(bed3[1:], [True, 'exakt', 'gleichwertig\nklein', '', ''])
        self.assertEqual(seat_index(bed3[0][0]), 0)
        self.assertEqual(dict((repr(s), card_code(c)) for s, c in bed3[0][1].items()), {'N': 'JC', 'E': 'QC'})
        self.assertEqual(self.record['bed3']['stichliste'], ['Stich 7'])
        self.assertEqual(patterns.pop(('bed1', 'Stich 1'))[1:], [False] + list(WEIGHED[:3]) + ['egal'])
        for where, pattern in patterns.items():
            self.assertEqual(tuple(pattern[1:]), (False,) + WEIGHED, where)
        self.assertEqual(self.record['bedingungen'], ['bed1', 'bed2', 'bed3', 'bed4'])

    def test_opening_explanation_holds_the_empty_call_second(self):
        opening, rebid, closing = self.record['reizung_erklaerung']
        # "1NT" and "" share a slot, so the iteration shows the insertion order.
        self.assertEqual(opening[1].keys(), ['1NT', '', '2NT'])
        self.assertEqual(rebid[1].keys(), ['', '3NT'])
        self.assertEqual(len(opening[1]['1NT']), 47)
        self.assertTrue(opening[1]['1NT'].startswith('Hierf\xc3\xbcr sind Sie zu stark.'))
        self.assertEqual(closing[1:4], [{'': ''}, u'\n\n', u'\n\n'])
        self.assertEqual([entry[3] for entry in (opening, rebid)], [u'\n\n'] * 2)

    def test_line_from_step_five_is_dealt_beside_the_layouts(self):
        board = self.lines[5]['board']
        cards = deal(board)
        self.assertEqual(cards['N'], [card_code(c) for c in self.record['nord']])
        self.assertEqual(cards['S'], [card_code(c) for c in self.record['sued']])
        self.assertEqual(cards['E'], 'QS TS 4S JH TH 9H 6H 5H 2H TD 9D 8D 5C'.split())
        self.assertEqual(cards['W'], 'KS JS 9S 8S 7S 8H 7H QD JD QC 7C 6C 3C'.split())
        east1 = set(card_code(c) for c in self.record['ostvar1'])
        self.assertEqual((set(cards['E']) - east1, east1 - set(cards['E'])), ({'TD', '6H'}, {'QC', '6C'}))
        for i in range(1, 10):
            self.assertNotEqual(set(cards['E']), set(card_code(c) for c in self.record['ostvar%d' % i]), i)
        self.assertEqual((seat_index(board['dealer']), board['vuln'].index), (2, 0))
        # The other board repeats layout 1, every list from the two up.
        other = deal(self.lines[6]['board'])
        self.assertEqual(other['E'], [card_code(c) for c in reversed(self.record['ostvar1'])])
        self.assertEqual(seat_index(self.lines[6]['board']['dealer']), 1)

    def test_marks_that_are_easy_to_mistype(self):
        line = self.lines[5]
        self.assertEqual(step_cards(line[5]), ['TC'])
        self.assertEqual(step_cards(line[7]), ['4C', '7C', 'JC'])
        for name, run in (('klassisch', 1), ('Kurs Einsteiger', 2)):
            self.assertTrue(line[5][1][name].startswith(u'Sie setzen mit der !C 10 fort'), name)
            self.assertEqual(line[5][1][name][-run - 1:], u'.' + u'\n' * run)
        for name, run in (('klassisch', 1), ('Kurs Einsteiger', 3)):
            self.assertTrue(line[7][1][name].endswith(u'den $(fett)Schnitt  wiederholen$.' + u'\n' * run), name)
        self.assertTrue(line[1][1]['Kurs Einsteiger'].endswith(u'herauszuschneiden.\n\n\n\n\n'))
        self.assertEqual(line[4][1], {'klassisch': u'\n', 'Kurs Einsteiger': u'\n\n'})

    def test_hint_maps_keep_the_seat_before_the_step(self):
        line5, line6 = self.lines[5], self.lines[6]
        self.assertEqual([sorted(hint_words(line5[n])) for n in (1, 3, 5, 8)],
                         [['N', 'W'], ['S'], ['E', 'S'], ['E', 'N']])
        self.assertEqual(sorted(hint_words(line6[1])), ['S'])
        self.assertEqual(sorted(hint_words(line6[2])), ['E', 'N', 'S', 'W'])
        self.assertEqual(hint_words(self.solution[1]), {'W': 'Ausspiel'})
        self.assertEqual(sorted(hint_words(self.solution[7])), ['E', 'N', 'W'])
        words = [w for steps in (self.solution, line5, line6) for n in steps if isinstance(n, int)
                 for w in steps[n][2].values()]
        self.assertEqual([w for w in words if w != 'egal'], ['Ausspiel'])


if __name__ == '__main__':
    unittest.main()
