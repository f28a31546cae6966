# -*- coding: utf-8 -*-
"""Course hand 44: figures of the record and what is easy to get wrong in it."""
import re
import unittest

from lesson_support import fresh_json, hint_words, seat_index, stand_in_record
from bridge_play import IllegalPlay, Table, cards, deal_of, layouts, main_steps, replay

FIGURES = {
    'keys': 80,
    'card_calls': 308,
    'direction_items': 156,
    'vulnerable_items': 3,
    'strings': (115, 14, 31),          # interned, plain, unicode
    'ints': range(0, 19) + [109, 2020],
    'stamps': [(2020, 4, 18, 12, 11, 13, 5, 109, 1), (2020, 4, 18, 12, 14, 8, 5, 109, 1)],
    # key path of every dict created presized, with its entry count
    'presized': {(): 80, ('loesung',): 21, ('loesung', 'gethypstate', 3): 15, ('loesung', 'gethypstate', 7): 12,
                 ('ausspiele',): 9},
    'first_missing_name': 'Card',
    'westvariantenr': 1,
    'lines': {3: 9, 7: 9},             # N-S tricks at the end of each alternative line
    'last_main_commentary': {'klassisch': u'\n'},
}

SIGNAL_KEYS = [family + suit + side for family in ('abw', 'lavabw', 'lavzugabe', 'lavdirzugabe', 'markierung')
               for suit in ('herz', 'karo', 'pik', 'treff') for side in ('ost', 'west')]
EXCLAMATION = re.compile(u'!(?![shdcC])')



class Hand3Specifics(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.record = stand_in_record('hand3')
        cls.solution = cls.record['loesung']
        cls.lines = cls.solution['gethypstate']

    def test_missing_vulnerable_stops_at_gefahrenlage(self):
        # Only leadost's six cards come before the first vulnerability.
        result = fresh_json(
            'import json, lesson_support as s\n'
            'host = s.counting_vocabulary()\n'
            'del host["Vulnerable"]\n'
            's.install_host({}, host)\n'
            'error, entries = s.failed_import("hand3")\n'
            'print json.dumps([type(error).__name__, str(error), host["Card"].calls, host["Direction"].count,\n'
            '                  [(e[0], e[1], e[2]) for e in entries]])\n')
        self.assertEqual(result, ['NameError', "name 'Vulnerable' is not defined", 6, 0,
                                  [['uebungsset\\hand3', 4, 'init kalvo.uebungsset.hand3']]])

    def test_signal_settings(self):
        settings = dict((key, self.record[key]) for key in SIGNAL_KEYS)
        self.assertEqual([k for k, v in settings.items() if v is not None], ['markierungherzost'])
        neg = settings['markierungherzost']
        self.assertEqual((type(neg), neg), (str, 'neg'))
        self.assertIs(intern('ne' + 'g'), neg)
        others = [k for k in self.record if k not in SIGNAL_KEYS]
        self.assertEqual(len(others), 40)
        self.assertNotIn('neg', [v for k, v in self.record.items() if k != 'markierungherzost'
                                 and isinstance(v, str)])

    def test_trumps_decide_the_ruffed_tricks(self):
        # Main trick 8 and trick 8 of the line from step 7 are won by South's 3S ruff;
        # scored without trumps the leader of the next trick would be wrong.
        deal = deal_of(self.record, layouts(self.record)[1])
        steps = main_steps(self.solution)
        self.assertEqual(cards(steps[12][0]), ['QH', '8H', '6H', '3S'])
        replay(Table(deal, 'S', 3), steps)
        self.assertRaises(IllegalPlay, replay, Table(deal, None, 3), steps)
        line = [self.lines[7][n] for n in range(1, 12)]
        self.assertEqual(cards(line[5][0]), ['6D', '4D', 'TD', '3S'])
        self.assertRaises(IllegalPlay, replay, Table(deal, None, 3), steps[:6] + line)

    def test_trick_four_is_split_two_and_two(self):
        self.assertEqual([cards(self.solution[n][0]) for n in (6, 7)], [['AC', '9C'], ['2H', '5C']])
        self.assertEqual([sorted(hint_words(self.solution[n])) for n in (6, 7)], [['E', 'N'], ['S', 'W']])
        self.assertEqual([len(self.solution[n][0]) for n in range(1, 19)],
                         [1, 3, 1, 3, 4, 2, 2, 1, 1, 2] + [4] * 8)

    def test_line_from_step_seven_finishes_trick_four(self):
        line = self.lines[7]
        self.assertEqual([cards(line[n][0]) for n in (1, 2, 3)], [['2D', '5C'], ['3D', 'AD'], ['KD', '5D']])
        # Each two-card step also lists the seat of the card before it.
        self.assertEqual([sorted(hint_words(line[n])) for n in (1, 2, 3)],
                         [['E', 'S', 'W'], ['E', 'N', 'W'], ['E', 'S', 'W']])
        self.assertEqual(line[1][1]['Kurs Einsteiger'],
                         u'Wie wollen Sie jetzt zwei Coeur- und einen Karoverlierer vermeiden?\n\n')
        self.assertEqual(line[2][1], {'klassisch': u'Es geht nicht.\n', 'Kurs Einsteiger': u'Es geht nicht.\n\n'})
        self.assertEqual(self.lines.keys(), [3, 7])
        self.assertEqual([seat_index(self.lines[k]['board']['dealer']) for k in (3, 7)], [1, 2])

    def test_three_exclamation_marks(self):
        found = []
        for n in range(1, 19):
            for name, text in sorted(self.solution[n][1].items()):
                for mark in EXCLAMATION.finditer(text):
                    found.append((n, name, text[max(0, mark.start() - 5):mark.end() + 1]))
        self.assertEqual(found, [
            (3, 'Kurs Einsteiger', u'Nein! '), (3, 'klassisch', u'Nein! '),
            (8, 'Kurs Einsteiger', u'mpfe$! '), (8, 'klassisch', u'mpfe$! '),
            (9, 'Kurs Einsteiger', u' !s 8!\n'), (9, 'klassisch', u' !s 8!\n')])
        self.assertEqual(self.solution[8][1]['klassisch'], u'$(fett)Ziehen Sie die Trümpfe$! Wie kommen Sie '
                         u'später zum Tisch, um den Karoexpass zu spielen?\n')

    def test_call_explanations(self):
        explanations = self.record['reizung_erklaerung']
        self.assertEqual([(e[0], e[4], type(e[4])) for e in explanations],
                         [('1Pik', 1, int), ('3Pik', 0, int), ('p', 0, int)])
        self.assertEqual(explanations[0][2], u'Sie eröffnen Ihre längste Farbe.\n\n\n\n')
        self.assertTrue(explanations[1][2].endswith(u' \n\n\n\n'))
        self.assertIs(explanations[0][3], explanations[1][3])
        reasons = explanations[1][1]
        self.assertEqual(reasons.keys().count(''), 1)
        self.assertEqual(len(set(map(id, [reasons[c] for c in ('3Karo', '3Treff', '3Herz', '2NT')]))), 1)
        self.assertEqual(reasons['p'], 'Hierf\xc3\xbcr sind Sie zu stark. Wieviele FV hat Ihr Blatt?')

    def test_texts_with_blank_before_their_final_run(self):
        blank_ended = []
        for n in range(1, 19):
            for name, text in self.solution[n][1].items():
                if text.rstrip(u'\n').endswith(u' '):
                    blank_ended.append((n, name))
        self.assertEqual(sorted(blank_ended), [(7, 'Kurs Einsteiger'), (7, 'klassisch'),
                                               (15, 'Kurs Einsteiger'), (15, 'klassisch')])
        self.assertEqual(self.solution[15][1]['klassisch'].count(u'!d A'), 2)


if __name__ == '__main__':
    unittest.main()
