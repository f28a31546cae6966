"""Imports lesson hands through the host modules on sys.path and prints them.

    python2.7 tools/show_lesson.py hand1 [hand2 ...]
"""
import codecs
import importlib
import sys

out = codecs.getwriter('utf-8')(sys.stdout)
SEATS = 'NESW'


def seat(direction):
    return repr(direction)


def hand_text(cards):
    suits = []
    for suit in 'SHDC':
        ranks = ''.join(repr(c)[0] for c in cards if repr(c)[1] == suit)
        suits.append(ranks or '-')
    return ' '.join('%s:%s' % (s, r) for s, r in zip(u'\u2660\u2665\u2666\u2663', suits))


def show(name):
    module = importlib.import_module('kalvo.uebungsset.' + name)
    record = getattr(module, name)
    p = lambda text='': out.write(text + u'\n')
    p(u'=' * 72)
    p(u'%s  %s' % (name, record['dateiname']))
    vulnerability = record['gefahrenlage']
    p(u'Teiler %s, Gefahrenlage %s, Alleinspieler %s' % (
        seat(record['teiler']), getattr(vulnerability, 'name', repr(vulnerability)), seat(record['spieler'])))
    p(u'Nord  ' + hand_text(record['nord']))
    p(u'Sued  ' + hand_text(record['sued']))
    for variant in record['varianten']:
        digit = variant[-1]
        p(u'%s  Ost %s   West %s' % (variant, hand_text(record['ostvar' + digit]),
                                     hand_text(record['westvar' + digit])))
    dealer = SEATS.index(seat(record['teiler']))
    calls = record['reizung']
    p(u'Reizung: ' + u', '.join(u'%s %s' % (SEATS[(dealer + i) % 4], c) for i, c in enumerate(calls)))
    for item in record['reizung_erklaerung']:
        p(u'  %s: %s' % (item[0], item[2].strip() or u'-'))
    p(u'Ausspiel: %r' % (record['ausspiel'],))
    p(u'Tipp: ' + record['spiel_tip'].strip())
    solution = record['loesung']
    for number in range(1, solution['ende'] + 1):
        cards, commentary, hints = solution[number]
        text = commentary.get('klassisch', u'').strip()
        branch = u' [alternativer Spielverlauf]' if number in solution['gethypstate'] else u''
        p(u'%2d. %-12s%s%s' % (number, u' '.join(repr(c) for c in cards), text, branch))
    p()


for hand in sys.argv[1:] or ['hand1']:
    show(hand)
