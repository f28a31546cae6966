// Course hand 23: duck the heart lead in dummy, win East's king at once, develop the diamonds first.
// 3NT by South after 1NT-3NT; one East-West layout, four alternative lines.
#include "lesson_module.hpp"

namespace {

// The 13 tricks take 18 steps because some are broken up to put a text between their cards. The
// first covers steps 1 to 3: West's 7H, dummy's 4H, then KH and AH, so the question about dummy's
// card comes before the card itself. South's nine tricks are AH, JH, four diamonds from KD to 7D
// and three spades; the defenders get AD, QH, AC and 8H. Step 13 writes its seats out because
// West's entry differs from the others, and step 18 has an empty dict where its neighbours have
// `lone`.
constexpr kalvo::uebungsset::LessonSource lesson{"hand2", __LINE__, R"lesson({
  "spiel_tip": u"Dass Sie die Karos entwickeln, ist klar. Aber wie sollen Sie die Coeurs spielen?\n",
  "leadost": {1: [5H 6H KH]},
  "gefahrenlage": V0,
  "double_angleichen": [],
  "pack_mitte": [],
  "westvar1": [JS 6S 2S QH 9H 8H 7H 2H 6D 3D AC JC 8C],
  "zutauschendessingle": [],
  "entpickelt": True,
  "spielegenugbedingungen": [],
  "teiler": S,
  "spielenichtbedingungen": [],
  "bedingungen": [],
  "leadnord": {},
  "varianten": ["var1"],
  "ausspiel_tip": "",
  "leadwest": {1: [7H 8H 9H QH 2H]},
  "minibridge": u"\n",
  "ostvar1": [TS 9S 8S 7S KH 6H 5H AD 2D TC 9C 6C 5C],
  "nord": [AS KS 3S TH 4H 9D 8D 5D 4D KC 7C 3C 2C],
  "suedabwuerfe": {1: []},
  "zu_schuetzende_verteilung": [],
  "sued": [QS 5S 4S AH JH 3H KD QD JD TD 7D QC 4C],
  "westvariantenr": 1,
  "reizung": ["1NT" "p" "3NT" "p" "p" "p"],
  "autor": "Jonas Brekel",
  "nordabwuerfe": {1: []},
  "westabwuerfe": {1: []},
  "leadsued": {},
  "ausspiele": {
    "sequenzen_normal": {}, "vierte": {}, "zweitevierte": {}, "innere_sequenzen_normal": {},
    "slawinsky": {}, "sequenzen_rusinov": {}, "innere_sequenzen_rusinov": {},
    "drittefuenfte": {}, "attitude": {},
  },
  "kommentar": "",
  "spieledochbedingungen": [],
  "loesung": {
    1: step([7H] sets(u"Wie sieht Ihr Spielplan aus? Sollten Sie vom Tisch die !h 10 oder die !h 4 spielen?\n" 2) {W: "Ausspiel"}),
    2: step([4H] sets(u"Es ist wichtig, klein zu spielen, zumal Sie mit dem !h B eine gleichwertige Karte in der Hand halten. Ihr !h Bx in der Hand und die !h 10 am Tisch bilden später einen $(fett)Block$, der Ihnen einen weiteren Stopper garantiert.\n" 2) egal(N)),
    3: step([KH AH] sets(u"Sie haben nur 4 Sofortstiche, können aber in Karo vier weitere Stiche entwickeln. Der neunte Stich kommt aus Coeur oder Treff. \nEs ist wichtig, den Coeurstich sofort zu gewinnen, damit Sie Ihren Stopper behalten (siehe alternativer Spielverlauf).\n" 2) egal(E S)),
    4: step([QD] sets(u"Sie entwickeln zuerst Ihre stärkste Farbe, die Karos. Sie brauchen die vier Karostiche, bevor die Gegner ihre Coeurs hochgespielt haben (siehe alternativer Spielverlauf, um zu sehen, was passiert, wenn Sie mit Treff anfangen).\n" 3) egal(S)),
    5: step([3D 4D AD] lone egal(N E W)),
    6: step([6H] sets(u"Ost spielt die ausgespielte Farbe zurück. Das ist meistens richtig. NT-Kontrakte sind oft ein $(fett)Wettrennen um das Hochspielen von Stichen$. Ein Farbwechsel kostet ein Tempo und sollte nur mit gutem Grund erfolgen.\n" 2) egal(E)),
    7: step([3H QH TH] lone egal(N S W)),
    8: step([9H 2C 5H JH] sets(u"Die Gegner haben ihre Coeurs hochgespielt. Dabei mussten sie Ihnen allerdings den neunten Stich geben.\n" 2) egal(N E S W)),
    9: step([KD] sets(u"Sie können jetzt 7 weitere Stiche abziehen. Es wäre falsch, den Treffstich zu entwickeln, weil West dann drei Stiche abziehen könnte (siehe alternativer Spielverlauf).\n" 2) egal(S)),
    10: step([6D 5D 2D] lone egal(N E W)),
    11: step([JD 8C 8D 5C] lone egal(N E S W)),
    12: step([TD JC 9D 6C] lone egal(N E S W)),
    13: step([7D 6S 3C 9C] lone {N: "egal", E: "egal", S: "egal", W: "Laenge richtig"}),
    14: step([4S 2S AS 7S] lone egal(N E S W)),
    15: step([KS 8S 5S JS] lone egal(N E S W)),
    16: step([3S 9S QS 2H] lone egal(N E S W)),
    17: step([4C AC 7C TC] lone egal(N E S W)),
    18: step([8H KC TS QC] {} egal(N E S W)),
    "displayhypstate": [9 2 3 4],
    "ende": 18,
    "gethypstate": {
      9: line(
        step([QC AC 3C 5C] sets(u"West gewinnt erfreut den Treffstich ...\n\n" 2) egal(N E S W))
        step([2H] sets(u"... und zieht zwei Coeurs ab.\n\n" 2) egal(E W))
        step([5D 2D 4C] lone egal(N E S W))
        step([8H 8D 6C 4S] lone egal(N E S W))
        step([8C KC 9C 5S] lone egal(N E S W))
        step([3S 7S QS 2S] lone egal(N E S W))
        step([KD 6D 9D 8S] lone egal(N E S W))
        step([JD 6S 7C TC] lone egal(N E S W))
        step([TD JS KS 9S] lone egal(N E S W))
        step([7D JC AS TS] lone egal(N E S W))
        board(V0 S
          [2C 3C 7C KC 4D 5D 8D 9D 4H TH 3S KS AS]
          [5C 6C 9C TC 2D AD 5H 6H KH 7S 8S 9S TS]
          [4C QC 7D TD JD QD KD 3H JH AH 4S 5S QS]
          [8C JC AC 3D 6D 2H 7H 8H 9H QH 2S 6S JS]
          stamp(2020 4 4 18 15 10 5 95 1))
      ),
      2: line(
        step([TH KH AH] sets(u"Wenn Sie die !h 10 spielen, hat West eine $(fett)Schnittposition$ gegen Ihren !h B.\n\n" 2) {N: "egal", E: "egal", S: "egal", W: "Ausspiel"})
        step([QD 3D 4D AD] lone egal(N E S W))
        step([6H JH] sets(u"West kann mit !h D9(8) einen $(fett)Impass$ gegen Ihren !h B machen. Wenn Sie klein spielen, gewinnt die !h 6. Wenn Sie den !h B spielen, gewinnt die !h D und die !h 98 usw. sind hoch.\n\n\n" 3) egal(E S))
        step([QH 4H] lone egal(N S W))
        step([9H 2C 5H 3H] lone egal(N E S W))
        step([8H 5D 2D 4C] lone egal(N E S W))
        step([2H 3C 5C 4S] lone egal(N E S W))
        step([AC 7C 6C QC] lone egal(N E S W))
        step([2S 3S 7S QS] lone egal(N E S W))
        step([KD 6D 8D 9C] lone egal(N E S W))
        step([JD 6S 9D TC] lone egal(N E S W))
        step([TD JS KC 8S] lone egal(N E S W))
        step([7D 8C KS 9S] lone egal(N E S W))
        step([5S JC AS TS] lone egal(N E S W))
        board(V0 N
          [2C 3C 7C KC 4D 5D 8D 9D 4H TH 3S KS AS]
          [5C 6C 9C TC 2D AD 5H 6H KH 7S 8S 9S TS]
          [4C QC 7D TD JD QD KD 3H JH AH 4S 5S QS]
          [8C JC AC 3D 6D 2H 7H 8H 9H QH 2S 6S JS]
          stamp(2020 4 4 18 2 12 5 95 1))
      ),
      3: line(
        step([KH 3H] sets(u"Wenn Sie ducken, hat West eine $(fett)Schnittposition$ gegen Ihr !h A (ein $(fett)Expass$ zur !h D).\n\n" 2) egal(N E S))
        step([6H] sets(u"Die Gegner können jetzt an Ihrem !h A vorbeispielen.\n\n" 2) egal(E S))
        step([JH QH TH] lone egal(N E S W))
        step([9H 4D 5H AH] lone egal(N E S W))
        step([KD] sets(u"Sie haben nur 4 Sofortstiche und vier weitere Stiche in Karo. Ohne einen zusätzlichen Treffstich können Sie den Kontrakt nicht erfüllen.\n\n" 2) egal(S))
        step([3D 5D AD] lone egal(N E S W))
        step([5C] sets(u"Ost bringt West mit Treff an Stich.\n\n" 2) egal(E))
        step([4C AC 2C] lone egal(N E S W))
        step([8H 3C 2D 4S] lone egal(N E S W))
        step([2H 7C 6C QC] lone egal(N E S W))
        step([2S 3S 7S QS] lone egal(N E S W))
        step([5S 6S KS 8S] lone egal(N E S W))
        step([AS 9S TD JS] lone egal(N E S W))
        step([9D 9C JD 6D] lone egal(N E S W))
        step([QD 8C 8D TC] lone egal(N E S W))
        step([7D JC KC TS] lone egal(N E S W))
        board(V0 N
          [2C 3C 7C KC 4D 5D 8D 9D 4H TH 3S KS AS]
          [5C 6C 9C TC 2D AD 5H 6H KH 7S 8S 9S TS]
          [4C QC 7D TD JD QD KD 3H JH AH 4S 5S QS]
          [8C JC AC 3D 6D 2H 7H 8H 9H QH 2S 6S JS]
          stamp(2020 4 4 18 4 46 5 95 1))
      ),
      4: line(
        step([QC] sets(u"Treff sofort zu entwickeln, führt ins Verderben.\n" 2) egal(S))
        step([AC 2C 5C] lone egal(N E S W))
        step([2H] sets(u"West setzt mit kleinem Coeur fort, um die Verbindung zu seinem Partner zu behalten.\n" 2) egal(E W))
        step([TH 6H 3H] lone egal(N E S W))
        step([4D AD 7D 3D] lone egal(N E S W))
        step([5H] sets(u"Ost-West haben immer noch ihre Verbindung in Coeur.\n\n" 2) egal(E W))
        step([JH QH 3C] lone egal(N E S W))
        step([8H 5D 2D 4C] lone egal(N E S W))
        step([9H 7C 6C 4S] lone egal(N E S W))
        step([6D 8D 9C TD] lone egal(N E S W))
        step([QS 2S 3S 7S] lone egal(N E S W))
        step([5S 6S KS 8S] lone egal(N E S W))
        step([AS 9S JD JS] lone egal(N E S W))
        step([KC TC QD 8C] lone egal(N E S W))
        step([9D TS KD JC] lone egal(N E S W))
        board(V0 N
          [2C 3C 7C KC 4D 5D 8D 9D 4H TH 3S KS AS]
          [5C 6C 9C TC 2D AD 5H 6H KH 7S 8S 9S TS]
          [4C QC 7D TD JD QD KD 3H JH AH 4S 5S QS]
          [8C JC AC 3D 6D 2H 7H 8H 9H QH 2S 6S JS]
          stamp(2020 4 4 18 9 5 5 95 1))
      ),
    },
  },
  "ostabwuerfe": {1: []},
  "minibridgejanein": "nein",
  "ausspiel": 7H,
  "reizung_erklaerung": [
    explain("1NT" {"": "", "1Karo": "Es ist wichtiger, sofort die ausgeglichene Verteilung und den Punktebereich zu zeigen als die gute Farbe."} u"Mit 16 FL und einer ausgeglichenen Verteilung eröffnen Sie 1NT. Die Eröffnung 1NT verspricht 15-17 FL.\n\n\n" 0)
    explain("p" {"": ""} u"\n" 0)
  ],
  "gethypstate": {},
  "ausspiel_vorgegeben": False,
  "spieler": S,
  "dateiname": u"E:/py/kalvo/allein/demo/Hand 23 3NT-Ausspiel-ducken-Anfänger-Tx-zu-ABx-sehr-leicht-hochspielen-15.src",
})lesson"};

}  // namespace

// `lesson` here is the constant in this file's anonymous namespace. Its internal linkage lets the
// hand files share that name without clashing, even when they are linked together. The module name
// is what tells them apart, so it must differ from file to file.
KALVO_LESSON_ENTRY(hand2, lesson)
