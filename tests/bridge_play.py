"""Bridge play as the lesson tests replay it: hands, turns, following suit,
trick winners, and the deals a record describes."""
from lesson_support import RANKS, SEATS, cards


class IllegalPlay(Exception):
    pass


class Table(object):
    """Plays cards on a deal: who is on turn, following suit, trick winners."""

    def __init__(self, hands, trump, leader):
        self.hands = dict((seat, set(cards)) for seat, cards in hands.items())
        self.trump = trump
        self.leader = leader
        self.trick = []
        self.tricks_ns = 0
        self.tricks_played = 0

    def turn(self):
        return (self.leader + len(self.trick)) % 4

    def play(self, card):
        seat = self.turn()
        hand = self.hands[seat]
        if card not in hand:
            raise IllegalPlay('%s does not hold %s' % (SEATS[seat], card))
        if self.trick:
            led = self.trick[0][1][1]
            if card[1] != led and any(c[1] == led for c in hand):
                raise IllegalPlay('%s revokes with %s' % (SEATS[seat], card))
        hand.remove(card)
        self.trick.append((seat, card))
        if len(self.trick) == 4:
            self.leader = self.winner()
            self.tricks_ns += self.leader in (0, 2)
            self.tricks_played += 1
            self.trick = []
        return seat

    def winner(self):
        led = self.trick[0][1][1]

        def strength(card):
            suit_rank = 2 if card[1] == self.trump else 1 if card[1] == led else 0
            return suit_rank, RANKS.index(card[0])
        return max(self.trick, key=lambda played: strength(played[1]))[0]


def contract(record):
    bids = [call for call in record['reizung'] if call != 'p']
    level, strain = int(bids[-1][0]), bids[-1][1:]
    return 6 + level, {'Treff': 'C', 'Karo': 'D', 'Herz': 'H', 'Pik': 'S', 'NT': None}[strain]


def layouts(record):
    count = len(record['varianten'])
    return dict((i, {1: cards(record['ostvar%d' % i]), 3: cards(record['westvar%d' % i])})
                for i in range(1, count + 1))


def deal_of(record, layout):
    hands = {0: cards(record['nord']), 2: cards(record['sued'])}
    hands.update(layout)
    return hands


def main_steps(solution):
    return [solution[n] for n in range(1, solution['ende'] + 1)]


def replay(table, steps):
    """Plays the steps; returns, for each step, the seats that played its cards."""
    record = []
    for step in steps:
        trick_before = table.tricks_played
        seats = [table.play(card) for card in cards(step[0])]
        complete_inside = table.tricks_played - trick_before
        if complete_inside > 1 or (complete_inside == 1 and table.trick):
            raise IllegalPlay('step %s runs past the end of a trick' % cards(step[0]))
        record.append(seats)
    return record
