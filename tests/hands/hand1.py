# -*- coding: utf-8 -*-
"""Course hand 3: figures of the record and what is easy to get wrong in it."""
import unittest

from lesson_support import card_code, seat_index, stand_in_record

FIGURES = {
    'keys': 50,
    'card_calls': 439,
    'direction_items': 194,
    'vulnerable_items': 3,
    'strings': (101, 16, 22),          # interned, plain, unicode
    'ints': range(0, 20) + [27, 41, 57, 118, 2020],
    'stamps': [(2020, 4, 27, 15, 57, 41, 0, 118, 1), (2020, 4, 27, 16, 2, 19, 0, 118, 1)],
    # key path of every dict created presized, with its entry count
    'presized': {(): 50, ('loesung',): 21, ('bed2',): 19, ('loesung', 'gethypstate', 4): 15, ('bed1',): 10,
                 ('ausspiele',): 9},
    'first_missing_name': 'Card',
    'westvariantenr': 5,
    'lines': {12: 8, 4: 7},            # N-S tricks at the end of each alternative line
    'last_main_commentary': {'klassisch': u'\n'},
}


class Hand1Specifics(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.record = stand_in_record('hand1')

    def test_solution_iterates_in_insertion_order(self):
        solution = self.record['loesung']
        self.assertEqual(solution.keys(), [1, 2, 'displayhypstate'] + range(4, 19) + [3, 'ende', 'gethypstate'])
        self.assertEqual(solution['displayhypstate'], [12, 4])
        self.assertEqual(solution['gethypstate'].keys(), [12, 4])

    def test_condition_iteration_follows_presizing(self):
        self.assertEqual(self.record['bed1'].keys(), [
            'Stich 3', 'genauer_spielverlauf', 'eingetauschte_karte', 'override', 'laenge_override',
            'bedingungsart', 'genau_dieser_stich', 'stichliste', 'Stich 2', 'Stich 1'])
        last = self.record['bed2']['Stich 8']
        self.assertEqual(dict((repr(s), card_code(c)) for s, c in last[0][1].items()), {'S': '8S', 'W': '7S'})
        self.assertEqual(last[2:], ['egal'] + ['gleichwertig\nklein'] * 3)

    def test_texts_with_blank_before_their_final_run(self):
        step12 = self.record['loesung'][12][1]
        self.assertTrue(step12['klassisch'].endswith(u'bekämen. \n'))
        self.assertTrue(step12['Kurs Einsteiger'].endswith(u'bekämen. \n\n\n'))
        self.assertEqual(self.record['reizung_erklaerung'][0][2][-5:], u'e. \n\n')
        self.assertEqual([len(self.record['loesung'][n][1]['klassisch']) for n in (1, 2, 4, 9, 12)],
                         [29, 78, 115, 314, 166])

    def test_step_five_lists_only_its_players(self):
        hints = self.record['loesung'][5][2]
        self.assertEqual(dict((repr(s), w) for s, w in hints.items()),
                         {'N': 'egal', 'E': 'Laenge richtig', 'W': 'egal'})

    def test_boards_differ_from_the_record_setting(self):
        lines = self.record['loesung']['gethypstate']
        self.assertEqual([seat_index(lines[k]['board']['dealer']) for k in (4, 12)], [3, 2])
        self.assertEqual([lines[k]['board']['vuln'].index for k in (4, 12)], [3, 3])
        self.assertEqual(self.record['gefahrenlage'].index, 0)
        self.assertEqual(seat_index(self.record['teiler']), 0)
