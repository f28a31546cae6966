# -*- coding: utf-8 -*-
"""Course hand 23: figures of the record and what is easy to get wrong in it."""
import unittest

from lesson_support import hint_words, seat_index, stand_in_record, step_cards

FIGURES = {
    'keys': 40,
    'card_calls': 506,
    'direction_items': 273,
    'vulnerable_items': 5,
    'strings': (75, 8, 32),            # interned, plain, unicode
    'ints': range(0, 19) + [46, 95, 2020],
    'stamps': [(2020, 4, 4, 18, 15, 10, 5, 95, 1), (2020, 4, 4, 18, 2, 12, 5, 95, 1),
               (2020, 4, 4, 18, 4, 46, 5, 95, 1), (2020, 4, 4, 18, 9, 5, 5, 95, 1)],
    # key path of every dict created presized, with its entry count
    'presized': {(): 40, ('loesung',): 21, ('loesung', 'gethypstate', 3): 17, ('loesung', 'gethypstate', 4): 16,
                 ('loesung', 'gethypstate', 2): 15, ('loesung', 'gethypstate', 9): 11, ('ausspiele',): 9},
    'first_missing_name': 'Card',
    'westvariantenr': 1,
    'lines': {9: 8, 2: 7, 3: 7, 4: 8},  # N-S tricks at the end of each alternative line
    'last_main_commentary': {},
    'unpointed': (2,),                # branching steps whose text has no pointer to the line
    'texts_with_inner_newline': 2,    # main step 3, both sets
}

POINTER = u'siehe alternativer Spielverlauf'




class Hand2Specifics(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.record = stand_in_record('hand2')
        cls.solution = cls.record['loesung']
        cls.lines = cls.solution['gethypstate']

    def test_solution_and_lines_iterate_as_inserted(self):
        self.assertEqual(self.solution.keys(), range(1, 19) + ['displayhypstate', 'ende', 'gethypstate'])
        self.assertEqual(self.solution['displayhypstate'], [9, 2, 3, 4])
        self.assertEqual(self.lines.keys(), [9, 2, 3, 4])
        self.assertEqual(dict((k, len(line) - 1) for k, line in self.lines.items()), {9: 10, 2: 14, 3: 16, 4: 15})

    def test_lines_that_begin_inside_trick_one(self):
        # From step 2 only the lead stands; from step 3 the lead and dummy's card.
        self.assertEqual(step_cards(self.lines[2][1]), ['TH', 'KH', 'AH'])
        self.assertEqual(step_cards(self.lines[3][1]), ['KH', '3H'])
        self.assertEqual(hint_words(self.lines[2][1]), {'N': 'egal', 'E': 'egal', 'S': 'egal', 'W': 'Ausspiel'})
        self.assertEqual(hint_words(self.lines[3][1]), {'N': 'egal', 'E': 'egal', 'S': 'egal'})
        self.assertEqual(max(len(line) - 1 for line in self.lines.values()), len(self.lines[3]) - 1)

    def test_pointers_to_the_lines(self):
        pointing = [n for n in range(1, 19) if any(POINTER in t for t in self.solution[n][1].values())]
        self.assertEqual(pointing, [3, 4, 9])
        self.assertTrue(self.solution[4][1]['klassisch'].endswith(u'wenn Sie mit Treff anfangen).\n'))
        self.assertTrue(self.solution[4][1]['Kurs Einsteiger'].endswith(u'anfangen).\n\n\n'))

    def test_step_three_breaks_its_line_after_treff(self):
        for name, run in (('klassisch', 1), ('Kurs Einsteiger', 2)):
            text = self.solution[3][1][name]
            body = text[:-run]
            self.assertEqual(text[-run:], u'\n' * run)
            self.assertEqual(body.count(u'\n'), 1, name)
            self.assertIn(u'Coeur oder Treff. \nEs ist wichtig', body)

    def test_hint_words_besides_egal(self):
        special = []
        for where, steps in [('main', self.solution)] + [(k, self.lines[k]) for k in self.lines]:
            for n in sorted(k for k in steps if isinstance(k, int)):
                for seat, word in hint_words(steps[n]).items():
                    if word != 'egal':
                        special.append((where, n, seat, word))
        self.assertEqual(sorted(special), sorted([('main', 1, 'W', 'Ausspiel'), ('main', 13, 'W', 'Laenge richtig'),
                                                  (2, 1, 'W', 'Ausspiel')]))
        self.assertEqual(step_cards(self.solution[13]), ['7D', '6S', '3C', '9C'])

    def test_line_nine_seam(self):
        first, second = (self.lines[9][n][1] for n in (1, 2))
        self.assertEqual(first['klassisch'], u'West gewinnt erfreut den Treffstich ...\n\n')
        self.assertEqual(second['klassisch'], u'... und zieht zwei Coeurs ab.\n\n')
        self.assertIs(first['klassisch'], first['Kurs Einsteiger'])

    def test_boards_dealer_and_opening_explanation(self):
        self.assertEqual([seat_index(self.lines[k]['board']['dealer']) for k in (9, 2, 3, 4)], [2, 0, 0, 0])
        opening = self.record['reizung_erklaerung'][0]
        self.assertEqual(opening[1].keys(), ['', '1Karo'])
        self.assertIsInstance(opening[1]['1Karo'], str)
        self.assertEqual((opening[2][-3:], opening[3]), (u'\n\n\n', u'\n\n\n'))
