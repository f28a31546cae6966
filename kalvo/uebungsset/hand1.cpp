// Course hand 3: develop the diamond tricks before cashing winners.
// 3NT by South after North opens 1Karo; five East-West layouts.
#include "lesson_module.hpp"

namespace {

constexpr kalvo::uebungsset::LessonSource lesson{"hand1", __LINE__, R"lesson({
  "minibridgejanein": "nein",
  "spiel_tip": u"Es ist normalerweise schlau, sich erst die nötigen Stiche zu entwickeln und nicht sofort die Gewinner abzuziehen.\n",
  "leadost": {1: [QC JC TC 8C]},
  "gefahrenlage": V0,
  "westvar4": [AS 3S JH TH 9H 7H 4H AD 8D 6D QC JC 7C],
  "double_angleichen": [],
  "pack_mitte": [],
  "westvar1": [7S 3S JH TH 9H 4H AD 8D 6D QC JC 8C 7C],
  "westvar2": [AS 7S JH TH 9H 7H 4H AD 8D 6D QC JC 8C],
  "westvar3": [AS 7S JH TH 9H 7H 4H AD 8D 6D QC JC 7C],
  "zutauschendessingle": [],
  "entpickelt": True,
  "spielegenugbedingungen": [],
  "teiler": N,
  "spielenichtbedingungen": [],
  "ostvar1": [AS KS 9S 6S 5S 8H 7H 6H 2H 7D 3D TC 9C],
  "leadnord": {},
  "varianten": ["var1" "var2" "var3" "var4" "var5"],
  "ausspiel_tip": "",
  "ostvar2": [KS 9S 6S 5S 3S 8H 6H 2H 7D 3D TC 9C 7C],
  "leadwest": {1: [JH 4H]},
  "minibridge": u"\n\n",
  "bed2": {
    "laenge_override": False,
    "bedingungsart": "spielverlauf",
    "genau_dieser_stich": False,
    "werdran": W,
    "tausche_zwischen_haenden": True,
    "Stich 4": [(N {N: QD, E: 5S, S: 5D, W: AD}) False "egal" "gleichwertig\nklein" "gleichwertig\nklein" "gleichwertig\nklein"],
    "stichliste": ["Stich 1" "Stich 2" "Stich 3" "Stich 4" "Stich 5" "Stich 6" "Stich 7" "Stich 8"],
    "eingetauschte_karte": AS,
    "Stich 8": [(S {S: 8S, W: 7S}) False "egal" "gleichwertig\nklein" "gleichwertig\nklein" "gleichwertig\nklein"],
    "tausche_aus_meiner_hand": [7S 7C],
    "tausche_aus_anderer_hand_in_meine_hand": [AS 7H],
    "override": False,
    "genauer_spielverlauf": True,
    "Stich 5": [(W {N: 5H, E: 6H, S: KH, W: 4H}) False "egal" "gleichwertig\nklein" "gleichwertig\nklein" "gleichwertig\nklein"],
    "Stich 6": [(S {N: JS, E: KS, S: 4S, W: 3S}) False "egal" "gleichwertig\nklein" "gleichwertig\nklein" "gleichwertig\nklein"],
    "Stich 7": [(E {N: 3C, E: 8H, S: AH, W: 9H}) False "egal" "gleichwertig\nklein" "gleichwertig\nklein" "gleichwertig\nklein"],
    "Stich 1": [(W {N: 3H, E: 2H, S: QH, W: JH}) False "egal" "gleichwertig\nklein" "gleichwertig\nklein" "gleichwertig\nklein"],
    "Stich 2": [(S {N: 9D, E: 3D, S: 2D, W: 6D}) False "egal" "gleichwertig\nklein" "gleichwertig\nklein" "gleichwertig\nklein"],
    "Stich 3": [(N {N: TD, E: 7D, S: 4D, W: 8D}) False "egal" "gleichwertig\nklein" "gleichwertig\nklein" "gleichwertig\nklein"],
  },
  "bed1": {
    "laenge_override": False,
    "bedingungsart": "spielverlauf",
    "genau_dieser_stich": False,
    "genauer_spielverlauf": True,
    "eingetauschte_karte": 8D,
    "override": False,
    "stichliste": ["Stich 1" "Stich 2" "Stich 3"],
    "Stich 1": [(W {N: 3H, E: 2H, S: QH, W: JH}) False "egal" "gleichwertig\nklein" "gleichwertig\nklein" "gleichwertig\nklein"],
    "Stich 2": [(S {N: 9D, E: 3D, S: 2D, W: 6D}) False "egal" "gleichwertig\nklein" "gleichwertig\nklein" "gleichwertig\nklein"],
    "Stich 3": [(N {N: TD, E: 7D, S: 4D, W: AD}) False "egal" "gleichwertig\nklein" "gleichwertig\nklein" "gleichwertig\nklein"],
  },
  "ostvar3": [KS 9S 6S 5S 3S 8H 6H 2H 7D 3D TC 9C 8C],
  "ostvar4": [KS 9S 7S 6S 5S 8H 6H 2H 7D 3D TC 9C 8C],
  "ostvar5": [KS 9S 7S 6S 5S 8H 6H 2H 7D 3D TC 9C 7C],
  "nord": [QS JS 2S 5H 3H KD QD JD TD 9D AC 4C 3C],
  "suedabwuerfe": {1: []},
  "zu_schuetzende_verteilung": [],
  "sued": [TS 8S 4S AH KH QH 5D 4D 2D KC 6C 5C 2C],
  "westvariantenr": 5,
  "reizung": ["1Karo" "p" "2NT" "p" "3NT" "p" "p" "p"],
  "autor": "Jonas Brekel",
  "nordabwuerfe": {1: []},
  "westabwuerfe": {1: []},
  "leadsued": {},
  "ausspiele": {
    "attitude": {}, "sequenzen_normal": {}, "vierte": {}, "zweitevierte": {},
    "innere_sequenzen_normal": {}, "slawinsky": {}, "sequenzen_rusinov": {},
    "drittefuenfte": {}, "innere_sequenzen_rusinov": {},
  },
  "kommentar": "",
  "spieledochbedingungen": ["bed1" "bed2"],
  "loesung": {
    1: step([JH] sets(u"Wie sieht Ihr Spielplan aus?\n" 2) {W: "Sequenz"}),
    2: step([3H] sets(u"Sie haben 5 Sofortstiche. In Karo können Sie 4 Stiche entwickeln. Das reicht.\n" 2) egal(N)),
    "displayhypstate": [12 4],
    4: step([2D] sets(u"Es ist wichtig, die Stiche zu entwickeln, bevor Sie Ihre Sofortstiche abspielen (siehe alternativer Spielverlauf).\n" 2) egal(S)),
    5: step([6D 9D 3D] lone {N: "egal", E: "Laenge richtig", W: "egal"}),
    6: step([KD 7D 4D 8D] lone egal(N E S W)),
    7: step([TD 5S 5D AD] lone egal(N E S W)),
    8: step([TH 5H 2H KH] lone egal(N E S W)),
    9: step([4S] sets(u"Da alle Farben gestoppt sind, können Sie versuchen, einen Pikstich durchzuschmuggeln. Das sollte zwar nicht klappen, aber wer weiß? Mit !s DB10 haben Sie einen $(fett)Block$ gegen !s AK. Dieser Block garantiert, dass die Farbe gestoppt bleibt, selbst wenn Sie eine der Figuren an den !s K oder das !s A verlieren.\n" 2) egal(S)),
    10: step([3S JS KS] lone egal(N E W)),
    11: step([8H AH 4H 3C] lone egal(N E S W)),
    12: step([2C] sets(u"Jetzt ist es zu gefährlich, Pik weiterzuspielen (siehe alternativer Spielverlauf). Es bringt auch nichts, weil die Gegner dann das !s A und einen Herzstich bekämen. \n" 3) egal(S)),
    13: step([7C AC 9C] lone egal(N E W)),
    14: step([QD 6S 8S 9H] lone egal(N E S W)),
    15: step([JD TC TS 7S] lone egal(N E S W)),
    16: step([4C 9S KC 8C] lone egal(N E S W)),
    17: step([5C JC 2S 7H] lone egal(N E S W)),
    18: step([QC QS AS 6C] lone egal(N E S W)),
    3: step([6H QH] lone egal(E S)),
    "ende": 18,
    "gethypstate": {
      4: line(
        step([2C] sets(u"Gleich die Treffs abzuziehen, ist nicht gut. Zum einen entwickeln Sie dem Gegner Stiche, zum anderen verlieren Sie Ihren $(fett)Übergang zu den Karos$.\n\n" 2) egal(S))
        step([7C AC 9C] lone egal(N E S W))
        step([3C TC KC 8C] sets(u"Der Gegner hat jetzt zwei hohe Treffs.\n\n" 2) egal(N E S W))
        step([2D 6D 9D 3D] lone egal(N E S W))
        step([TD 7D 4D 8D] sets(u"Der Gegner duckt zweimal Karo und gewinnt die dritte Runde. Dadurch wird die Kommunikation zum Tisch unterbrochen. Das gleiche Manöver (der sog. $(fett)Blanko Coup$) kennen Sie vielleicht aus dem Alleinspiel, wo man mit dem dritten Ass zu zwei kleinen Karten ebenfalls in der Regel zweimal ducken soll. \n\n\n" 3) egal(N E S W))
        step([KD 5S 5D AD] lone egal(N E S W))
        step([QC 4C 6S 5C] lone egal(N E S W))
        step([JC 5H 9S 6C] lone egal(N E S W))
        step([TH 2S 2H KH] sets(u"Der Gegner macht hier übrigens nicht den Fehler, seine Piks vorzeitig abzuziehen, sondern $(fett)entwickelt sich zuerst noch einen Coeurstich$.\n\n" 2) egal(N E S W))
        step([4S 3S JS KS] lone egal(N E S W))
        step([8H] sets(u"Der Gegner spielt sich weiter die Coeurs hoch.\n\n\n" 3) egal(E))
        step([AH 4H JD] lone egal(N E S W))
        step([8S 7S QS AS] lone egal(N E S W))
        step([7H TS 9H QD] lone egal(N E S W))
        board(V3 W
          [3C 4C AC 9D TD JD QD KD 3H 5H 2S JS QS]
          [9C TC 3D 7D 2H 6H 7H 8H 5S 6S 9S KS AS]
          [2C 5C 6C KC 2D 4D 5D QH KH AH 4S 8S TS]
          [7C 8C JC QC 6D 8D AD 4H 9H TH JH 3S 7S]
          stamp(2020 4 27 15 57 41 0 118 1))
      ),
      12: line(
        step([8S] sets(u"Wenn West ein 5er Coeur und noch das !s A hätte, würden Sie fallen. Sie könnten in dieser Position vier der letzten sechs Stiche abziehen, dürfen aber nicht vorher drei Stiche abgeben.\n" 3) egal(N S))
        step([AS 2S 6S] lone egal(N E S W))
        step([9H 4C 7S TS] lone egal(N E S W))
        step([7H JD 7C 2C] lone egal(N E S W))
        step([8C AC 9C 5C] lone egal(N E S W))
        step([QS 9S 6C JC] lone egal(N E S W))
        step([QD TC KC QC] lone egal(N E S W))
        board(V3 S
          [QS JS 2S 5H 3H KD QD JD TD 9D AC 4C 3C]
          [KS 9S 7S 6S 5S 8H 6H 2H 7D 3D TC 9C 7C]
          [TS 8S 4S AH KH QH 5D 4D 2D KC 6C 5C 2C]
          [AS 3S JH TH 9H 7H 4H AD 8D 6D QC JC 8C]
          stamp(2020 4 27 16 2 19 0 118 1))
      ),
    },
  },
  "ostabwuerfe": {1: []},
  "westvar5": [AS 3S JH TH 9H 7H 4H AD 8D 6D QC JC 8C],
  "bedingungen": ["bed1" "bed2"],
  "ausspiel": JH,
  "reizung_erklaerung": [
    explain("2NT" {"": ""} u"Ihr Gebot verspricht 11-12 FL und eine ausgeglichene Verteilung ohne 4er Oberfarbe. \n\n" 0)
    explain("p" {"": ""} u"\n" 0)
  ],
  "gethypstate": {},
  "ausspiel_vorgegeben": False,
  "spieler": S,
  "dateiname": u"E:/py/kalvo/allein/teil1/Hand 3 Stiche-Entwickeln-Anfänger-Farbe-Hochspielen-KDB109-zu-xxx-sehr-einfach-5.src",
})lesson"};

}  // namespace

// CPython 2.7 finds a module's entry function by `init` plus the module's own name, so the token
// here and the string "hand1" in the source must agree. The entry stands outside the anonymous
// namespace because the interpreter has to find it from outside the module.
KALVO_LESSON_ENTRY(hand1, lesson)
