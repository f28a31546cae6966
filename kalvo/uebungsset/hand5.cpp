// Course hand 81: win the first trick on the right side and discard a loser.
// 4Herz by South after West overcalls 1Pik; two East-West layouts.
#include "lesson_module.hpp"

namespace {

// Supplies a heart game as data: fixed North and South hands, two East-West layouts, a 17-step
// taught line and alternatives branching at steps 2 and 4. The layouts differ only in the minor
// suits: West has three diamonds and four clubs in var1, five and two in var2. All three lines
// play var1. Taking QS with AS keeps KS as the later way to North, where QD lets South throw 4C,
// and ten tricks result. Winning with KS first strands QD until the last trick, and going for a
// club ruff lets East ruff KS with 6H; both stop at nine.
constexpr kalvo::uebungsset::LessonSource lesson{"hand5", __LINE__, R"lesson({
  "spiel_tip": u"Sie können einen Verlierer durch einen Schnapper auf der kurzen Seite oder durch einen Abwurf auf die Nebenfarbe der kurzen Trumpfseite loswerden? Was ist hier besser?\n",
  "leadost": {},
  "gefahrenlage": V2,
  "double_angleichen": [],
  "pack_mitte": [],
  "westvar1": [QS JS TS 9S 4S TH AD 6D 2D QC 9C 3C 2C],
  "westvar2": [QS JS TS 9S 4S TH AD 9D 7D 6D 2D QC 9C],
  "zutauschendessingle": [],
  "entpickelt": True,
  "spielegenugbedingungen": [],
  "teiler": S,
  "spielenichtbedingungen": [],
  "bedingungen": [],
  "leadnord": {},
  "varianten": ["var1" "var2"],
  "ausspiel_tip": "",
  "leadwest": {1: [QS]},
  "minibridge": u"\n",
  "ostvar1": [6S 9H 8H 7H 6H TD 9D 8D 7D KC JC 8C 5C],
  "ostvar2": [6S 9H 8H 7H 6H TD 8D KC JC 8C 5C 3C 2C],
  "nord": [KS 8S 5S 3S 5H 4H 3H KD QD JD 3D 7C 6C],
  "suedabwuerfe": {1: []},
  "zu_schuetzende_verteilung": [],
  "sued": [AS 7S 2S AH KH QH JH 2H 5D 4D AC TC 4C],
  "westvariantenr": 1,
  "reizung": ["1Herz" "1Pik" "2Herz" "p" "3Herz" "p" "4Herz" "p" "p" "p"],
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
  "spieledochbedingungen": [],
  "loesung": {
    1: step([QS] sets(u"Wie sieht Ihr Spielplan aus?\n" 2) {W: "Sequenz"}),
    2: step([3S] sets(u"Sie haben einen Verlierer in Pik, einen in Karo und zwei in Treff. Am einfachsten ist es, einen schwarzen Verlierer auf ein Karo abzuwerfen. Dafür brauchen Sie den !s K als $(fett)Übergang$. Deshalb können Sie es sich nicht leisten, den ersten Stich am Tisch zu gewinnen (siehe alternativer Spielverlauf).\n" 2) egal(N)),
    3: step([6S AS] lone egal(E S)),
    4: step([AH] sets(u"Sie $(fett)ziehen die Trümpfe$. Am Tisch Treff zu schnappen, ist zu gefährlich, weil ein Pikschnapper droht (siehe alternativer Spielverlauf).\n" 2) egal(S)),
    5: step([TH 3H 6H] lone egal(N E W)),
    6: step([KH 4S 4H 7H] lone egal(N E S W)),
    7: step([QH 2C 5H 8H] lone egal(N E S W)),
    8: step([JH 3C 6C 9H] lone egal(N E S W)),
    9: step([4D 2D JD 7D] lone {N: "egal", E: "Laenge richtig", S: "egal", W: "egal"}),
    10: step([KD] sets(u"Sie entwickeln sich einen weiteren Karostich.\n" 2) egal(N)),
    11: step([8D 5D AD] lone egal(E S W)),
    12: step([QC 7C 5C AC] lone egal(N E S W)),
    13: step([2S 9S KS 8C] lone egal(N E S W)),
    14: step([QD 9D 4C 6D] lone egal(N E S W)),
    15: step([3D TD 2H 9C] lone egal(N E S W)),
    16: step([TC TS 5S JC] lone egal(N E S W)),
    17: step([KC 7S JS 8S] {} egal(N E S W)),
    "displayhypstate": [2 4],
    "ende": 17,
    "gethypstate": {
      2: line(
        step([KS] sets(u"Wenn Sie den !s K gleich spielen, kommen Sie später nicht zu den Karos, wenn West die Verbindung kappt. \n" 3) {N: "egal", W: "Sequenz"})
        step([6S 2S] lone egal(N E S))
        step([3H 6H JH TH] lone egal(N E S W))
        step([AH 2C 4H 7H] lone egal(N E S W))
        step([KH 4S 5H 8H] lone egal(N E S W))
        step([QH 3C 3S 9H] lone egal(N E S W))
        step([4D] sets(u"West $(fett)duckt$ das erste Karo. Das funktioniert im Prinzip wie das Ducken in den ersten Stichen von 3NT-Kontrakten.\n" 2) egal(E S))
        step([2D JD 7D] lone {N: "egal", E: "Laenge richtig", S: "egal", W: "egal"})
        step([KD 8D 5D AD] lone {N: "egal", E: "Laenge richtig", S: "egal", W: "egal"})
        step([JS 5S 5C AS] sets(u"Sie kommen nicht mehr zur hochgespielten !d D.\n" 2) egal(N E S W))
        step([7S 9S 8S 9D] lone egal(N E S W))
        step([TS 6C TD 2H] lone egal(N E S W))
        step([AC QC 7C 8C] lone egal(N E S W))
        step([4C 9C 3D JC] lone egal(N E S W))
        step([KC TC 6D QD] lone egal(N E S W))
        board(V2 W
          [6C 7C 3D JD QD KD 3H 4H 5H 3S 5S 8S KS]
          [5C 8C JC KC 7D 8D 9D TD 6H 7H 8H 9H 6S]
          [4C TC AC 4D 5D 2H JH QH KH AH 2S 7S AS]
          [2C 3C 9C QC 2D 6D AD TH 4S 9S TS JS QS]
          stamp(2020 4 18 12 59 52 5 109 1))
      ),
      4: line(
        step([AC] sets(u"Der $(fett)Schnapper auf der kurzen Trumpfseite$ ist normalerweise eine gute Idee, nicht aber hier ...\n" 2) egal(S))
        step([2C 6C 5C] lone egal(N E S W))
        step([TC QC 7C 8C] lone egal(N E S W))
        step([JS KS 6H] sets(u"... denn Ost kann den !s K tatsächlich abschnappen. Auch die Reizung deutet darauf hin, denn West hat mit seinem 1!s-Überruf ein 5er Pik versprochen.\n\n\n" 3) {N: "egal", E: "egal", W: "Hoechste Karte"})
        step([2S] lone egal(E S))
        step([TD 4D AD 3D] lone egal(N E S W))
        step([TS 5S 7D 7S] lone egal(N E S W))
        step([9S 8S 8D 2H] lone egal(N E S W))
        step([AH TH 3H 7H] lone egal(N E S W))
        step([KH 2D 4H 8H] lone egal(N E S W))
        step([QH 6D 5H 9H] lone egal(N E S W))
        step([JH 4S JD 9D] lone egal(N E S W))
        step([5D 3C QD JC] lone egal(N E S W))
        step([KD KC 4C 9C] lone egal(N E S W))
        board(V2 E
          [6C 7C 3D JD QD KD 3H 4H 5H 3S 5S 8S KS]
          [5C 8C JC KC 7D 8D 9D TD 6H 7H 8H 9H 6S]
          [4C TC AC 4D 5D 2H JH QH KH AH 2S 7S AS]
          [2C 3C 9C QC 2D 6D AD TH 4S 9S TS JS QS]
          stamp(2020 4 18 13 5 29 5 109 1))
      ),
    },
  },
  "ostabwuerfe": {1: []},
  "minibridgejanein": "nein",
  "ausspiel": QS,
  "reizung_erklaerung": [
    explain("1Herz" {"": "", "2Treff": "Für eine Semiforcing 2!c-Eröffnung sind Sie etwas zu schwach."} u"Mit 19 FL kommt keine andere Eröffnung in Frage. Für eine Semiforcing 2!c-Eröffnung sind Sie etwas zu schwach.\n\n\n\n" 1)
    explain("3Herz" {
      "": "",
      "3Karo": "In FORUM D gibt es lediglich 3OF als Einladung.",
      "p": "Hierfür sind Sie zu stark.",
      "4Herz": "Mit 19 FV sind Sie hierfür etwas zu schwach, auch wenn das Gebot erfolgreich sein könnte.",
      "3Treff": "In FORUM D gibt es lediglich 3OF als Einladung.",
      "2Pik": "In FORUM D gibt es lediglich 3OF als Einladung.",
      "2NT": "In FORUM D gibt es lediglich 3OF als Einladung.",
    } u"Sie haben schöne 19 FV und sind nahe daran, sofort 4!h zu sagen. Im klassischen FORUM D gibt es nur eine Möglichkeit einzuladen, nämlich die Hebung auf 3!h. Im Laufe Ihres Bridgelebens werden Sie andere Einladungen kennenlernen, hier z. B. das $(fett)Cue Bid in Gegners Farbe$ 2!s. Das hätte eine vergleichbare Bedeutung.\n\n\n\n" 0)
    explain("p" {"": ""} u"\n\n" 0)
  ],
  "gethypstate": {},
  "ausspiel_vorgegeben": False,
  "spieler": S,
  "dateiname": u"E:/py/kalvo/allein/demo/Hand 81 indirekte-Verlierer-Anfänger-richtige-Seite-gewinnen-NF-hochspielen-20.src",
})lesson"};

}  // namespace

// The function defined here has external linkage and the same signature for each hand, so two hand
// files cannot be linked into one program. The variable name lesson can repeat from hand to hand,
// because the unnamed namespace and constexpr keep it local to its source file. The descriptor is
// a function-local static: it is built on the first call, and later calls return the same object.
// It stores a reference to lesson, not a copy, which stays valid because lesson has static storage
// and lives until the program ends.
KALVO_LESSON_ENTRY(hand5, lesson)
