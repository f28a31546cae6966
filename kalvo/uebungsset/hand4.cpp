// Course hand 62: keep the dangerous opponent off lead, then finesse into the safe hand.
// 3NT by South after 1Treff - 1Karo - 2NT; nine East-West layouts, four play conditions.
#include "lesson_module.hpp"

namespace {

// Supplies one course hand as data: fixed North and South cards, nine East-West layouts, four
// conditions on the play, and a taught line with two alternatives. In each layout ostvarN and
// westvarN together hold exactly the cards North and South lack, so moving a card into one means
// taking it from the other: var1 gives East QC 6C 5C and West 7C 3C. The taught line plays var1 in
// 17 steps, losing to QS, JS, QC and QD for nine tricks. Alternative 5 needs its own board, with
// QC 7C 6C 3C in West; alternative 6 keeps var1 but plays AD at step 6 and loses five tricks.
constexpr kalvo::uebungsset::LessonSource lesson{"hand4", __LINE__, R"lesson({
  "spiel_tip": u"Können Sie Ost zum ungefährlichen Gegner machen und dies ausnutzen?\n",
  "ostvar1": [QS TS 4S JH TH 9H 5H 2H 9D 8D QC 6C 5C],
  "leadost": {1: [QS TS 4S JH TH 5H 2H 9H]},
  "gefahrenlage": V0,
  "westvar4": [KS JS 9S 8S 7S 8H 7H 6H JD TD QC 6C 3C],
  "double_angleichen": [],
  "westvar6": [KS JS 9S 8S 7S 8H 7H 6H JD TD QC 6C 5C],
  "pack_mitte": [],
  "westvar1": [KS JS 9S 8S 7S 8H 7H 6H QD JD TD 7C 3C],
  "westvar2": [KS JS 9S 8S 7S 8H 6H QD JD TD QC 7C 3C],
  "westvar3": [KS JS 9S 8S 7S 8H 6H QD JD TD 7C 6C 3C],
  "zutauschendessingle": [],
  "entpickelt": True,
  "westvar8": [KS JS 9S 8S 7S 8H 7H 6H JD TD QC 7C 5C],
  "westvar9": [KS JS 9S 8S 7S 8H 7H 6H JD TD QC 7C 3C],
  "spielegenugbedingungen": [],
  "bed3": {
    "laenge_override": False,
    "bedingungsart": "spielverlauf",
    "genau_dieser_stich": False,
    "override": False,
    "eingetauschte_karte": 6C,
    "genauer_spielverlauf": True,
    "stichliste": ["Stich 7"],
    "Stich 7": [(N {N: JC, E: QC}) True "exakt" "gleichwertig\nklein" "" ""],
  },
  "teiler": S,
  "spielenichtbedingungen": [],
  "bedingungen": ["bed1" "bed2" "bed3" "bed4"],
  "leadnord": {},
  "varianten": ["var1" "var2" "var3" "var4" "var5" "var6" "var7" "var8" "var9"],
  "ausspiel_tip": "",
  "bed1": {
    "laenge_override": False,
    "bedingungsart": "spielverlauf",
    "genau_dieser_stich": False,
    "override": False,
    "eingetauschte_karte": JS,
    "genauer_spielverlauf": True,
    "stichliste": ["Stich 1" "Stich 2"],
    "Stich 1": [(W {N: 2S, E: QS, S: 5S, W: 8S}) False "gleichwertig\nklein" "gleichwertig\nklein" "gleichwertig\nklein" "egal"],
    "Stich 2": [(E {E: TS, S: 6S, W: 7S}) False "gleichwertig\nklein" "gleichwertig\nklein" "gleichwertig\nklein" "gleichwertig\nklein"],
  },
  "leadwest": {1: [8S KS JS 9S 7S QD JD TD]},
  "minibridge": u"\n",
  "bed2": {
    "genauer_spielverlauf": True,
    "laenge_override": False,
    "bedingungsart": "spielverlauf",
    "genau_dieser_stich": False,
    "Stich 1": [(W {N: 2S, E: QS, S: 5S, W: 8S}) False "gleichwertig\nklein" "gleichwertig\nklein" "gleichwertig\nklein" "gleichwertig\nklein"],
    "override": False,
    "Stich 8": [(N {N: JC, E: QC}) False "gleichwertig\nklein" "gleichwertig\nklein" "gleichwertig\nklein" "gleichwertig\nklein"],
    "eingetauschte_karte": 6C,
    "Stich 4": [(S {N: AH, E: 2H, S: 3H, W: 6H}) False "gleichwertig\nklein" "gleichwertig\nklein" "gleichwertig\nklein" "gleichwertig\nklein"],
    "Stich 5": [(N {N: 4H, E: 9H, S: QH, W: 7H}) False "gleichwertig\nklein" "gleichwertig\nklein" "gleichwertig\nklein" "gleichwertig\nklein"],
    "Stich 6": [(S {N: 3D, E: TH, S: KH, W: 8H}) False "gleichwertig\nklein" "gleichwertig\nklein" "gleichwertig\nklein" "gleichwertig\nklein"],
    "Stich 7": [(S {N: AC, E: 5C, S: 4C, W: 3C}) False "gleichwertig\nklein" "gleichwertig\nklein" "gleichwertig\nklein" "gleichwertig\nklein"],
    "stichliste": ["Stich 1" "Stich 2" "Stich 3" "Stich 4" "Stich 5" "Stich 6" "Stich 7" "Stich 8"],
    "Stich 2": [(E {N: 3S, E: TS, S: 6S, W: JS}) False "gleichwertig\nklein" "gleichwertig\nklein" "gleichwertig\nklein" "gleichwertig\nklein"],
    "Stich 3": [(W {N: 2C, E: 4S, S: AS, W: 7S}) False "gleichwertig\nklein" "gleichwertig\nklein" "gleichwertig\nklein" "gleichwertig\nklein"],
  },
  "ostvar2": [QS TS 4S JH TH 9H 7H 5H 2H 9D 8D 6C 5C],
  "ostvar3": [QS TS 4S JH TH 9H 7H 5H 2H 9D 8D QC 5C],
  "ostvar4": [QS TS 4S JH TH 9H 5H 2H QD 9D 8D 7C 5C],
  "ostvar5": [QS TS 4S JH TH 9H 5H 2H QD 9D 8D 7C 6C],
  "ostvar6": [QS TS 4S JH TH 9H 5H 2H QD 9D 8D 7C 3C],
  "nord": [3S 2S AH 4H 7D 6D 5D 4D 3D AC JC 9C 2C],
  "ostvar8": [QS TS 4S JH TH 9H 5H 2H QD 9D 8D 6C 3C],
  "ostvar9": [QS TS 4S JH TH 9H 5H 2H QD 9D 8D 6C 5C],
  "suedabwuerfe": {1: []},
  "zu_schuetzende_verteilung": [],
  "sued": [AS 6S 5S KH QH 3H AD KD 2D KC TC 8C 4C],
  "westvariantenr": 9,
  "bed4": {
    "laenge_override": False,
    "bedingungsart": "spielverlauf",
    "genau_dieser_stich": False,
    "Stich 1": [(W {N: 2S, E: QS, S: AS, W: 8S}) False "gleichwertig\nklein" "gleichwertig\nklein" "gleichwertig\nklein" "gleichwertig\nklein"],
    "override": False,
    "Stich 4": [(N {N: 4H, E: 9H, S: QH, W: 7H}) False "gleichwertig\nklein" "gleichwertig\nklein" "gleichwertig\nklein" "gleichwertig\nklein"],
    "eingetauschte_karte": 6C,
    "genauer_spielverlauf": True,
    "Stich 5": [(S {N: 2C, E: TH, S: KH, W: 8H}) False "gleichwertig\nklein" "gleichwertig\nklein" "gleichwertig\nklein" "gleichwertig\nklein"],
    "Stich 6": [(S {N: AC, E: 5C, S: 4C, W: 3C}) False "gleichwertig\nklein" "gleichwertig\nklein" "gleichwertig\nklein" "gleichwertig\nklein"],
    "Stich 7": [(N {N: JC, E: QC}) False "gleichwertig\nklein" "gleichwertig\nklein" "gleichwertig\nklein" "gleichwertig\nklein"],
    "stichliste": ["Stich 1" "Stich 2" "Stich 3" "Stich 4" "Stich 5" "Stich 6" "Stich 7"],
    "Stich 2": [(S {N: 3D, E: 8D, S: AD, W: TD}) False "gleichwertig\nklein" "gleichwertig\nklein" "gleichwertig\nklein" "gleichwertig\nklein"],
    "Stich 3": [(S {N: AH, E: 2H, S: 3H, W: 6H}) False "gleichwertig\nklein" "gleichwertig\nklein" "gleichwertig\nklein" "gleichwertig\nklein"],
  },
  "ostvar7": [QS TS 4S JH TH 9H 5H 2H QD 9D 8D 5C 3C],
  "reizung": ["1Treff" "p" "1Karo" "p" "2NT" "p" "3NT" "p" "p" "p"],
  "autor": "Jonas Brekel",
  "nordabwuerfe": {1: []},
  "westabwuerfe": {1: []},
  "leadsued": {},
  "ausspiele": {
    "sequenzen_normal": {}, "vierte": {}, "slawinsky": {}, "zweitevierte": {},
    "attitude": {}, "sequenzen_rusinov": {}, "innere_sequenzen_normal": {},
    "drittefuenfte": {}, "innere_sequenzen_rusinov": {},
  },
  "kommentar": "",
  "spieledochbedingungen": ["bed1" "bed2" "bed3" "bed4"],
  "loesung": {
    1: step([8S] sets(u"Wie sieht Ihr Spielplan aus?\n" 2) {W: "Ausspiel"}),
    2: step([2S] sets(u"Sie haben 8 Sofortstiche. Aus Treff können ein oder zwei weitere Stiche kommen, aus Karo ebenfalls zwei, wenn die Karos 3-2 stehen. Über welche Farbe sollten Sie spielen und warum?\n" 2) egal(N)),
    3: step([QS 5S] sets(u"Es empfiehlt sich, über die Treffs zu spielen. Der Ausspieler ist normalerweise lang in der ausgespielten Farbe und damit der sog. $(fett)gefährliche Gegner$. Wenn Sie Pik oft genug ducken, kann Ost später nicht mehr Pik zurückspielen und ist damit $(fett)ungefährlich$. Nur in Treff können Sie garantieren, dass Ost an Stich kommt. Wie oft sollten Sie Pik ducken?\n" 2) egal(E S)),
    4: step([TS 6S JS 3S] sets(u"Um sich gegen einen 5-3-Stand zu schützen, sollten Sie erst die dritte Pikrunde gewinnen, also zweimal ducken.\n" 2) egal(N E S W)),
    5: step([KS 3D 4S AS] sets(u"Die Karos brauchen Sie nicht. Da Sie gegen West schneiden wollen, sollten Sie vier Treffs in der Nordhand halten (siehe alternativer Spielverlauf).\n" 2) egal(N E S W)),
    6: step([KC] sets(u"Sie schneiden gegen West, damit nur der $(fett)ungefährliche Gegner$ (Ost) an Stich kommen kann. Sie fangen mit dem !c K an, um sich gegen die single !c D bei Ost zu schützen. Über Karo zu spielen, riskiert, an West auszusteigen (siehe alternativer Spielverlauf).\n" 2) egal(S)),
    7: step([3C 2C 5C] lone egal(N E W)),
    8: step([TC 7C 9C QC] lone egal(N E S W)),
    9: step([9D] sets(u"Dass Ost den Stich gewonnen hat, ist kein Problem. Drei Treffstiche reichen, um zu erfüllen, sofern der Gegner nicht vorher fünf Stiche abziehen kann.\n" 2) egal(E)),
    10: step([AD TD 4D] lone egal(N S W)),
    11: step([4C 6H JC 6C] lone egal(N E S W)),
    12: step([AC 8D 8C 7H] lone egal(N E S W)),
    13: step([AH 2H 3H 8H] lone egal(N E S W)),
    14: step([4H 9H QH 7S] lone egal(N E S W)),
    15: step([KH 9S 5D 5H] lone egal(N E S W)),
    16: step([KD JD 6D TH] lone egal(N E S W)),
    "gethypstate": {
      5: line(
        step([KS] sets(u"Wenn West z. B. die vierte !c D hätte, benötigten Sie vier Treffkarten in der Nordhand, um die Treffs herauszuschneiden.\n" 5) egal(N W))
        step([3D 4S AS] lone egal(N E S W))
        step([KC] sets(u"Sie ziehen zunächst den !c K ab, um sich gegen Osts single !c D zu schützen.\n" 2) egal(S))
        step([3C 2C 5C] sets(u"\n" 2) egal(N E S W))
        step([TC] sets(u"Sie setzen mit der !C 10 fort, um einen $(fett)Schnitt ohne Absetzen$ zu spielen. Es ist oft gefährlich, eine Figur vorzulegen, hier ist es kein Problem: Wenn West deckt, sind anschließend !c B9 hoch.\n" 2) egal(E S))
        step([6C 9C 2H] lone egal(N E S W))
        step([4C 7C JC] sets(u"Da Sie keine Treffkarte abgeworfen haben, können Sie den $(fett)Schnitt  wiederholen$.\n" 3) egal(N E S W))
        step([5H] lone egal(N E))
        step([AC 6H 8C QC] lone egal(N E S W))
        step([AH 9H 3H 7H] lone egal(N E S W))
        step([4H TH KH 8H] lone egal(N E S W))
        step([QH 7S 4D JH] lone egal(N E S W))
        step([AD JD 5D 8D] lone egal(N E S W))
        step([KD QD 6D 9D] lone egal(N E S W))
        step([2D 9S 7D TD] lone egal(N E S W))
        board(V0 S
          [3S 2S AH 4H 7D 6D 5D 4D 3D AC JC 9C 2C]
          [QS TS 4S JH TH 9H 6H 5H 2H TD 9D 8D 5C]
          [AS 6S 5S KH QH 3H AD KD 2D KC TC 8C 4C]
          [KS JS 9S 8S 7S 8H 7H QD JD QC 7C 6C 3C]
          stamp(2020 4 10 13 26 52 4 101 1))
      ),
      6: line(
        step([AD] sets(u"Der Alleinspieler weiß nicht, wer die dritte Karorunde stoppt. Es könnte auch West sein.\n" 2) egal(S))
        step([TD 4D 8D] lone egal(N E S W))
        step([KD JD 5D 9D] lone egal(N E S W))
        step([2D QD 6D 2H] sets(u"West kommt an Stich und kann seine Piks abziehen.\n" 2) egal(N E S W))
        step([9S 2C 5H 4C] lone egal(N E S W))
        step([7S 9C 5C 8C] lone egal(N E S W))
        step([6H 4H 9H KH] lone egal(N E S W))
        step([KC 3C JC 6C] lone egal(N E S W))
        step([TC 7C AC QC] lone egal(N E S W))
        step([AH TH 3H 7H] lone egal(N E S W))
        step([7D JH QH 8H] lone egal(N E S W))
        board(V0 E
          [2C 9C JC AC 3D 4D 5D 6D 7D 4H AH 2S 3S]
          [5C 6C QC 8D 9D 2H 5H 9H TH JH 4S TS QS]
          [4C 8C TC KC 2D KD AD 3H QH KH 5S 6S AS]
          [3C 7C TD JD QD 6H 7H 8H 7S 8S 9S JS KS]
          stamp(2020 4 10 13 37 55 4 101 1))
      ),
    },
    "displayhypstate": [5 6],
    "ende": 17,
    17: step([2D QD 7D JH] {} egal(N E S W)),
  },
  "ostabwuerfe": {1: []},
  "westvar5": [KS JS 9S 8S 7S 8H 7H 6H JD TD QC 5C 3C],
  "minibridgejanein": "nein",
  "ausspiel": 8S,
  "reizung_erklaerung": [
    explain("1Treff" {"1NT": "Hierfür sind Sie zu stark. 1NT zeigt 15-17 FL.", "": "", "2NT": "Hierfür sind Sie zu schwach. 2NT verspricht 20-21 FL."} u"Mit 19 FL sind Sie zu schwach für 2NT (20-21 FL) und zu stark für 1NT (15-17 FL). Sie eröffnen daher Ihre längere UF.\n\n" 0)
    explain("2NT" {"": "", "3NT": "Dies zeigt 20 bis 23 FL mit genau 6 Treffkarten."} u"Das Wiedergebot zeigt 18-19 FL und eine ausgeglichene Hand. Sie können theoretisch auch noch eine oder beide Oberfarben zu viert halten.\n\n" 0)
    explain("p" {"": ""} u"\n\n" 0)
  ],
  "gethypstate": {},
  "westvar7": [KS JS 9S 8S 7S 8H 7H 6H JD TD QC 7C 6C],
  "ausspiel_vorgegeben": False,
  "spieler": S,
  "dateiname": u"E:/py/kalvo/allein/demo/Hand 62 Gefährlicher-Gegner-anfaenger-1bis5jahre-schnitt-welche-richtung-AT98-KJxx-Axx-xx-frei-18.src",
})lesson"};

}  // namespace

// Defines lesson_to_compile() under its qualified name, so the line has to stand at global scope,
// after lesson is declared and outside the unnamed namespace. The entry name is the first argument
// turned into text, here "hand4", while short_name is typed separately inside lesson; the macro
// does not compare the two, so a rename has to change both. __FILE__ is expanded where the macro
// is used and therefore names this hand file, not the header that defines the macro. No semicolon
// follows because the expansion is already a complete function definition.
KALVO_LESSON_ENTRY(hand4, lesson)
