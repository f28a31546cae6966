# -*- coding: utf-8 -*-
"""The lessons are sound: complete deals, legal play, consistent texts.

Every built hand is read through the stand-in host and checked against the
rules of bridge and of the lesson format; its own figures come from
tests/hands/<hand>.py.
"""
import datetime
import re
import unittest

from bridge_play import IllegalPlay, Table, cards, contract, deal_of, layouts, main_steps, replay
from lesson_support import (RANKS, SUITS, built_hands, card_code, figures, final_run, seat_index, stand_in_record,
                            walk)

HINT_WORDS = ('egal', 'Ausspiel', 'Sequenz', 'Laenge richtig', 'Hoechste Karte')
STRAINS = ('Treff', 'Karo', 'Herz', 'Pik', 'NT')
HAND_ORDER = [r + s for s in 'SHDC' for r in reversed(RANKS)]
ASCENDING = [r + s for s in 'CDHS' for r in RANKS]
TEXT_CHARACTERS = re.compile(u'^[A-Za-z0-9äöüÜß .,?:()\\-$!\n]*$')
HOLDING = re.compile(u'^(?:[AKDBx]|10|[2-9])+(?:\\((?:[AKDBx]|10|[2-9])\\))?')


class LessonSoundness(unittest.TestCase):
    maxDiff = None

    def each_hand(self):
        for hand in built_hands():
            yield hand, stand_in_record(hand), figures(hand)

    def test_hands_and_layouts_complete_the_deal(self):
        for hand, record, numbers in self.each_hand():
            all_layouts = layouts(record)
            self.assertEqual(record['varianten'], ['var%d' % i for i in sorted(all_layouts)], hand)
            self.assertEqual(record['westvariantenr'], numbers['westvariantenr'], hand)
            for key in ['nord', 'sued'] + ['%svar%d' % (side, i) for i in all_layouts for side in ('ost', 'west')]:
                held = cards(record[key])
                self.assertEqual(held, sorted(set(held), key=HAND_ORDER.index), '%s %s' % (hand, key))
                self.assertEqual(len(held), 13)
                self.assertEqual(set(c[1] for c in held), set(SUITS), '%s %s' % (hand, key))
            seen = set()
            for number, layout in all_layouts.items():
                deal = deal_of(record, layout)
                self.assertEqual(len(set(sum(deal.values(), []))), 52, '%s layout %d' % (hand, number))
                self.assertIn(card_code(record['ausspiel']), layout[3])
                key = tuple(sorted(layout[1]))
                self.assertNotIn(key, seen, '%s: layout %d repeats another' % (hand, number))
                seen.add(key)

    def test_auction_and_explanations(self):
        for hand, record, numbers in self.each_hand():
            calls = record['reizung']
            dealer = seat_index(record['teiler'])
            self.assertEqual(seat_index(record['spieler']), 2)
            self.assertEqual(calls[-3:], ['p', 'p', 'p'])
            bids = [c for c in calls if c != 'p']
            ranks = [(int(c[0]), STRAINS.index(c[1:])) for c in bids]
            self.assertEqual(ranks, sorted(set(ranks)), hand)
            self.assertNotEqual(calls[-4], 'p')
            south_calls = [c for i, c in enumerate(calls) if (dealer + i) % 4 == 2]
            explanations = record['reizung_erklaerung']
            self.assertEqual([e[0] for e in explanations], south_calls, hand)
            for call, reasons, text, newlines, flag, empty in explanations:
                self.assertEqual(reasons.get(''), '', '%s %s' % (hand, call))
                self.assertNotIn(call, reasons)
                self.assertTrue(all(isinstance(r, str) and (r == '' or r[-1] in '.?') for r in reasons.values()))
                self.assertEqual(newlines, u'\n' * final_run(text))
                self.assertIn(final_run(text), (1, 2, 3, 4))
                self.assertIn(flag, (0, 1))
                self.assertEqual(empty, '')
            self.assertEqual(explanations[-1][2], explanations[-1][3], 'closing pass is newlines only')

    def test_lead_and_discard_tables(self):
        for hand, record, numbers in self.each_hand():
            self.assertEqual(record['leadnord'], {})
            self.assertEqual(record['leadsued'], {})
            self.assertEqual(record['leadwest'].keys(), [1])
            self.assertEqual(cards(record['leadwest'][1])[0], card_code(record['ausspiel']))
            for key in ('nordabwuerfe', 'ostabwuerfe', 'suedabwuerfe', 'westabwuerfe'):
                self.assertEqual(record[key], {1: []})
            self.assertEqual(sorted(record['ausspiele']), sorted([
                'attitude', 'sequenzen_normal', 'innere_sequenzen_normal', 'sequenzen_rusinov',
                'innere_sequenzen_rusinov', 'vierte', 'zweitevierte', 'drittefuenfte', 'slawinsky']))
            self.assertTrue(all(v == {} for v in record['ausspiele'].values()))
            self.assertEqual(record['gethypstate'], {})
            self.assertIsNot(record['bedingungen'], record['spieledochbedingungen'])
            self.assertEqual(record['bedingungen'], record['spieledochbedingungen'])
            self.assertEqual(record['bedingungen'], sorted(k for k in record if re.match('bed[0-9]$', k)))

    def test_main_line_is_legal_on_layout_one_only_and_makes_the_contract(self):
        for hand, record, numbers in self.each_hand():
            needed, trump = contract(record)
            solution = record['loesung']
            steps = main_steps(solution)
            self.assertEqual(cards(steps[0][0]), [card_code(record['ausspiel'])])
            for number, layout in sorted(layouts(record).items()):
                table = Table(deal_of(record, layout), trump, 3)
                if number == 1:
                    seats = replay(table, steps)
                    self.assertEqual(table.tricks_played, 13, hand)
                    self.assertGreaterEqual(table.tricks_ns, needed, hand)
                    for step, players in zip(steps, seats):
                        self.assertEqual(sorted(seat_index(s) for s in step[2]), sorted(set(players)), hand)
                else:
                    self.assertRaises(IllegalPlay, replay, table, steps)

    def test_alternative_lines_replay_on_their_boards(self):
        for hand, record, numbers in self.each_hand():
            needed, trump = contract(record)
            solution = record['loesung']
            lines = solution['gethypstate']
            self.assertEqual(solution['displayhypstate'], lines.keys(), hand)
            self.assertEqual(sorted(lines), sorted(numbers['lines']), hand)
            record_layouts = layouts(record)
            stamps = [lines[k]['board']['time'] for k in sorted(lines)]
            self.assertEqual(stamps, sorted(stamps), hand + ': a later branch carries a later stamp')
            for k, line in lines.items():
                where = '%s line from %d' % (hand, k)
                m = len(line) - 1
                self.assertEqual(sorted(key for key in line if key != 'board'), range(1, m + 1), where)
                board = line['board']
                self.assertEqual(sorted(board), sorted(['vuln', 'num', 'dealer', 'deal', 'time']))
                self.assertEqual(board['num'], 1)
                deal = dict((seat_index(s), cards(c)) for s, c in board['deal'].items())
                self.assertEqual(set(deal[0]), set(cards(record['nord'])), where)
                self.assertEqual(set(deal[2]), set(cards(record['sued'])), where)
                on_layout_one = set(deal[1]) == set(record_layouts[1][1])
                order = ASCENDING if on_layout_one else HAND_ORDER
                for seat_cards in deal.values():
                    self.assertEqual(seat_cards, sorted(seat_cards, key=order.index), where)
                for number, layout in record_layouts.items():
                    if set(deal[1]) == set(layout[1]) and not on_layout_one:
                        self.assertEqual(deal[1], layout[1], where)
                        self.assertEqual(deal[3], layout[3], where)
                stamp = board['time']
                self.assertEqual((len(stamp), stamp[0], stamp[1], stamp[8]), (9, 2020, 4, 1), where)
                date = datetime.date(*stamp[:3])
                self.assertEqual((date.weekday(), date.timetuple().tm_yday), stamp[6:8], where)

                table = Table(deal, trump, 3)
                before = main_steps(solution)[:k - 1]
                main_seats = replay(table, before)
                steps = [line[n] for n in range(1, m + 1)]
                seats = replay(table, steps)
                self.assertEqual(table.tricks_played, 13, where)
                self.assertEqual(table.tricks_ns, numbers['lines'][k], where)
                previous_seat, previous_hints = main_seats[-1][-1], before[-1][2]
                for step, players in zip(steps, seats):
                    listed = dict((seat_index(s), w) for s, w in step[2].items())
                    self.assertEqual(sorted(listed), sorted(set(players) | {previous_seat}), where)
                    if previous_seat not in players:
                        before_words = dict((seat_index(s), w) for s, w in previous_hints.items())
                        self.assertEqual(listed[previous_seat], before_words[previous_seat], where)
                    previous_seat, previous_hints = players[-1], step[2]
                self.assertEqual(len(steps[0][1]), 2, where + ': first step has both sets')
                self.assertEqual(steps[-1][1], {'klassisch': u'\n'}, where)

    def test_commentaries_and_hints(self):
        for hand, record, numbers in self.each_hand():
            solution = record['loesung']
            main = main_steps(solution)
            lines = [solution['gethypstate'][k][n] for k in solution['gethypstate']
                     for n in range(1, len(solution['gethypstate'][k]))]
            for in_main, step in [(True, s) for s in main] + [(False, s) for s in lines]:
                commentary, hints = step[1], step[2]
                for seat, word in hints.items():
                    self.assertIn(word, HINT_WORDS)
                    if word != 'egal':
                        self.assertIn(seat_index(seat), (1, 3), hand)
                if len(commentary) == 2:
                    classic, beginner = commentary['klassisch'], commentary['Kurs Einsteiger']
                    self.assertEqual(classic.rstrip(u'\n'), beginner.rstrip(u'\n'))
                    self.assertGreaterEqual(final_run(beginner), final_run(classic))
                    if in_main:
                        self.assertEqual(final_run(classic), 1, hand)
                        self.assertGreater(final_run(beginner), 1, hand)
                    if classic == beginner:
                        self.assertIs(classic, beginner)
                elif commentary:
                    self.assertEqual(commentary, {'klassisch': u'\n'})
            self.assertEqual(main[-1][1], numbers['last_main_commentary'], hand)
            for k in solution['gethypstate']:
                text = solution[k][1]['klassisch']
                self.assertEqual(u'(siehe alternativer Spielverlauf' in text, k not in numbers.get('unpointed', ()),
                                 '%s step %d' % (hand, k))

    def test_lesson_texts_keep_the_markup(self):
        for hand, record, numbers in self.each_hand():
            inner_newlines = 0
            for path, value in walk(record):
                if not isinstance(value, unicode) or path == ('dateiname',):
                    continue
                where = '%s %r' % (hand, path)
                self.assertTrue(TEXT_CHARACTERS.match(value), where)
                body = value.rstrip(u'\n')
                self.assertGreaterEqual(final_run(value), 1, where)
                if not body:
                    continue
                self.assertNotIn(body[0], u' \n', where)
                inner_newlines += u'\n' in body
                self.check_markup(body, where)
            self.assertEqual(inner_newlines, numbers.get('texts_with_inner_newline', 0), hand)

    def check_markup(self, body, where):
        rest = body
        while rest:
            if rest.startswith(u'$(fett)'):
                end = rest.find(u'$', 7)
                self.assertGreater(end, 7, where + ': span closed')
                span = rest[7:end]
                self.assertFalse(set(span) & set(u'!\n'), where)
                self.assertTrue(end + 1 == len(rest) or rest[end + 1] in u' .,!)', where)
                rest = rest[end + 1:]
            elif rest[0] == u'$':
                self.fail(where + ': stray $')
            elif rest[0] == u'!' and len(rest) > 1 and rest[1] in u'shdcC':
                mark_at = len(body) - len(rest)
                if mark_at and body[mark_at - 1].isdigit():
                    rest = rest[2:]
                else:
                    self.assertEqual(rest[2:3], u' ', where)
                    holding = HOLDING.match(rest[3:])
                    self.assertTrue(holding, where + ': holding after suit mark')
                    rest = rest[3 + holding.end():]
                    self.assertTrue(not rest or rest[0] in u' .)!', where)
            else:
                rest = rest[1:]

    def test_string_kinds(self):
        text_places = (('spiel_tip',), ('minibridge',), ('dateiname',))
        for hand, record, numbers in self.each_hand():
            for path, value in walk(record):
                if not isinstance(value, basestring):
                    continue
                is_text = (path in text_places or
                           (len(path) in (4, 6) and path[0] == 'loesung' and path[-2] == 1) or
                           (len(path) == 3 and path[0] == 'reizung_erklaerung' and path[2] in (2, 3)))
                self.assertEqual(isinstance(value, unicode), is_text, '%s %r' % (hand, path))
            self.assertTrue(all(isinstance(k, str) for k in record))

    def test_play_conditions(self):
        for hand, record, numbers in self.each_hand():
            for name in record['bedingungen']:
                condition = record[name]
                where = '%s %s' % (hand, name)
                labels = condition['stichliste']
                numbers_ = [int(label.split()[1]) for label in labels]
                self.assertEqual(numbers_, range(numbers_[0], numbers_[0] + len(numbers_)), where)
                self.assertEqual(sorted(k for k in condition if k.startswith('Stich ')), sorted(labels), where)
                for label in labels:
                    self.assertIs([key for key in condition if key == label][0], label, where)
                self.assertEqual(condition['bedingungsart'], 'spielverlauf')
                exchange = 'werdran' in condition
                self.assertEqual(set(['tausche_zwischen_haenden', 'tausche_aus_meiner_hand',
                                      'tausche_aus_anderer_hand_in_meine_hand']) <= set(condition), exchange)
                layout = layouts(record)[1]
                deal = deal_of(record, layout)
                leader = None
                for label in labels:
                    pattern = condition[label]
                    self.assertEqual(len(pattern), 6, where)
                    trick_leader, trick_cards = pattern[0]
                    played = dict((seat_index(s), card_code(c)) for s, c in trick_cards.items())
                    if leader is not None:
                        self.assertEqual(seat_index(trick_leader), leader, where + ' ' + label)
                    order = [(seat_index(trick_leader) + i) % 4 for i in range(len(played))]
                    self.assertEqual(sorted(order), sorted(played), where + ' ' + label)
                    for seat in order:
                        self.assertIn(played[seat], deal[seat], where + ' ' + label)
                    if len(played) == 4:
                        led = played[order[0]][1]
                        leader = max(order, key=lambda s: (played[s][1] == led, RANKS.index(played[s][0])))
                # the condition's last card: a defender's, of the suit led to its last trick
                last_seat, last_card = order[-1], played[order[-1]]
                self.assertIn(last_seat, (1, 3), where)
                self.assertEqual(last_card[1], played[order[0]][1], where)
                exchanged = card_code(condition['eingetauschte_karte'])
                all_played = set(card_code(c) for label in labels for c in condition[label][0][1].values())
                self.assertEqual(exchanged[1], last_card[1], where)
                self.assertNotIn(exchanged, all_played, where)
                holder = (last_seat + 2) % 4 if exchange else last_seat
                self.assertIn(exchanged, deal[holder], where)
                if numbers_[0] == 1:
                    table = Table(deal, contract(record)[1], 3)
                    for label in labels:
                        trick_leader, trick_cards = condition[label][0]
                        played = dict((seat_index(s), card_code(c)) for s, c in trick_cards.items())
                        for i in range(len(played)):
                            table.play(played[(seat_index(trick_leader) + i) % 4])
                if exchange:
                    self.assertEqual(seat_index(condition['werdran']), last_seat, where)
                    self.assertEqual(card_code(condition['tausche_aus_meiner_hand'][0]), last_card, where)
                    self.assertEqual(card_code(condition['tausche_aus_anderer_hand_in_meine_hand'][0]), exchanged)
                    mine = cards(condition['tausche_aus_meiner_hand'])
                    theirs = cards(condition['tausche_aus_anderer_hand_in_meine_hand'])
                    seat = seat_index(condition['werdran'])
                    partner = (seat + 2) % 4
                    made = {seat: set(deal[seat]) - set(mine) | set(theirs),
                            partner: set(deal[partner]) - set(theirs) | set(mine)}
                    self.assertIn(made, [dict((s, set(c)) for s, c in l.items()) for l in layouts(record).values()],
                                  where + ': the exchange makes another layout')


if __name__ == '__main__':
    unittest.main()
