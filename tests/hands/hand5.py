# -*- coding: utf-8 -*-
"""Course hand 81: figures of the record and what is easy to get wrong in it."""
import unittest

from lesson_support import SEATS, card_code, fresh_json, hint_words, seat_index, stand_in_record

FIGURES = {
    'keys': 42,
    'card_calls': 335,
    'direction_items': 169,
    'vulnerable_items': 3,
    'strings': (78, 19, 24),           # interned, plain, unicode
    'ints': range(0, 19) + [29, 52, 59, 109, 2020],
    'stamps': [(2020, 4, 18, 12, 59, 52, 5, 109, 1), (2020, 4, 18, 13, 5, 29, 5, 109, 1)],
    # key path of every dict created presized, with its entry count
    'presized': {(): 42, ('loesung',): 20, ('loesung', 'gethypstate', 2): 16, ('loesung', 'gethypstate', 4): 15,
                 ('ausspiele',): 9},
    'first_missing_name': 'Vulnerable',
    'westvariantenr': 1,
    'lines': {2: 9, 4: 9},             # N-S tricks at the end of each alternative line
    'last_main_commentary': {},
}



class Hand5Specifics(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.record = stand_in_record('hand5')

    def test_bare_host_fails_on_vulnerable_first(self):
        # leadost is {}, so gefahrenlage is the first value that needs the host.
        result = fresh_json(
            'import json, lesson_support as s\n'
            's.install_host({"__all__": []}, {"__all__": []})\n'
            'error, entries = s.failed_import("hand5")\n'
            'print json.dumps([type(error).__name__, str(error), [(e[1], e[2]) for e in entries]])\n')
        self.assertEqual(result, ['NameError', "name 'Vulnerable' is not defined",
                                  [[4, 'init kalvo.uebungsset.hand5']]])

    def test_west_overcalls_and_south_declares(self):
        calls = self.record['reizung']
        dealer = seat_index(self.record['teiler'])
        by_seat = [(SEATS[(dealer + i) % 4], call) for i, call in enumerate(calls)]
        self.assertEqual(by_seat[:7], [('S', '1Herz'), ('W', '1Pik'), ('N', '2Herz'), ('E', 'p'),
                                       ('S', '3Herz'), ('W', 'p'), ('N', '4Herz')])
        self.assertEqual(len(calls), 10)
        # North makes the final bid, yet South named hearts first.
        self.assertEqual([seat_index(self.record[k]) for k in ('teiler', 'spieler')], [2, 2])

    def test_reasons_against_other_calls(self):
        opening, raise_, closing = self.record['reizung_erklaerung']
        self.assertEqual([e[4] for e in (opening, raise_, closing)], [1, 0, 0])
        self.assertEqual(sorted(raise_[1]), sorted(['', '3Karo', 'p', '4Herz', '3Treff', '2Pik', '2NT']))
        invitation = raise_[1]['3Karo']
        for call in ('3Treff', '2Pik', '2NT'):
            self.assertIs(raise_[1][call], invitation)
        # UTF-8 byte strings: the umlauts take two bytes each.
        self.assertEqual([len(opening[1]['2Treff']), len(raise_[1]['p']), len(raise_[1]['4Herz']), len(invitation)],
                         [63, 27, 91, 47])
        self.assertEqual(closing[1:4], [{'': ''}, u'\n\n', u'\n\n'])

    def test_call_explanations_hold_call_marks_and_one_span(self):
        opening, raise_ = self.record['reizung_erklaerung'][:2]
        second_sentence = opening[2].rstrip(u'\n').split(u'. ', 1)[1]
        self.assertEqual(second_sentence.encode('utf-8'), opening[1]['2Treff'])
        self.assertIn(u'19 FL', opening[2])
        text = raise_[2]
        self.assertEqual(text.count(u'$(fett)'), 1)
        marks = [text.index(part) for part in (u' 4!h zu sagen', u' 3!h.', u'$(fett)Cue Bid in Gegners Farbe$ 2!s.')]
        self.assertEqual(marks, sorted(marks))
        self.assertIn(u'z. B.', text)
        self.assertEqual([e[2][-5:] for e in (opening, raise_)], [u'.\n\n\n\n'] * 2)
        self.assertEqual([e[3] for e in (opening, raise_)], [u'\n\n\n\n'] * 2)
        self.assertIs(opening[3], raise_[3])

    def test_overcall_is_named_in_call_form(self):
        step4 = self.record['loesung']['gethypstate'][4][4][1]
        self.assertIs(step4['klassisch'], step4['Kurs Einsteiger'])
        self.assertTrue(step4['klassisch'].startswith(u'... '))
        self.assertIn(u' 1!s-Überruf ', step4['klassisch'])
        self.assertIn(u'5er Pik', step4['klassisch'])
        self.assertTrue(step4['klassisch'].endswith(u'.\n\n\n') and not step4['klassisch'].endswith(u'\n\n\n\n'))
        step1 = self.record['loesung']['gethypstate'][4][1][1]['klassisch']
        self.assertTrue(step1.endswith(u'hier ...\n'))

    def test_defenders_hint_words(self):
        solution = self.record['loesung']
        line2, line4 = solution['gethypstate'][2], solution['gethypstate'][4]
        self.assertEqual(hint_words(solution[1]), {'W': 'Sequenz'})
        self.assertEqual(hint_words(solution[9])['E'], 'Laenge richtig')
        self.assertEqual([hint_words(line2[n])['E'] for n in (8, 9)], ['Laenge richtig'] * 2)
        self.assertEqual(hint_words(line4[4]), {'N': 'egal', 'E': 'egal', 'W': 'Hoechste Karte'})
        special = [(path, word) for path, step in
                   [(('main', n), solution[n]) for n in range(1, 18)] +
                   [(('line2', n), line2[n]) for n in range(1, 16)] +
                   [(('line4', n), line4[n]) for n in range(1, 15)]
                   for word in step[2].values() if word != 'egal']
        self.assertEqual(len(special), 6)

    def test_line_from_step_two_starts_inside_the_first_trick(self):
        line = self.record['loesung']['gethypstate'][2]
        first = line[1]
        self.assertEqual([card_code(c) for c in first[0]], ['KS'])
        # West led to this trick in the main line and keeps its word.
        self.assertEqual(hint_words(first), {'N': 'egal', 'W': 'Sequenz'})
        self.assertTrue(first[1]['klassisch'].endswith(u'kappt. \n'))
        self.assertTrue(first[1]['Kurs Einsteiger'].endswith(u'kappt. \n\n\n'))

    def test_solution_and_lines_iterate_in_insertion_order(self):
        solution = self.record['loesung']
        self.assertEqual(solution.keys(), range(1, 18) + ['displayhypstate', 'ende', 'gethypstate'])
        self.assertEqual(solution['displayhypstate'], [2, 4])
        self.assertEqual(solution['gethypstate'].keys(), [2, 4])
        self.assertEqual(solution['gethypstate'][2].keys(), range(1, 16) + ['board'])
        self.assertEqual(solution['gethypstate'][4].keys(), range(1, 15) + ['board'])

    def test_boards_show_layout_one_with_their_own_dealers(self):
        lines = self.record['loesung']['gethypstate']
        for k, dealer, stamp in ((2, 3, (2020, 4, 18, 12, 59, 52, 5, 109, 1)),
                                 (4, 1, (2020, 4, 18, 13, 5, 29, 5, 109, 1))):
            board = lines[k]['board']
            self.assertEqual(seat_index(board['dealer']), dealer)
            self.assertIs(board['vuln'], self.record['gefahrenlage'])
            self.assertEqual(board['time'], stamp)
            east = [held for s, held in board['deal'].items() if seat_index(s) == 1][0]
            self.assertEqual([card_code(c) for c in east], [card_code(c) for c in reversed(self.record['ostvar1'])])
        self.assertEqual(self.record['gefahrenlage'].index, 2)
        self.assertEqual(self.record['westvariantenr'], 1)
        self.assertEqual(self.record['varianten'], ['var1', 'var2'])
