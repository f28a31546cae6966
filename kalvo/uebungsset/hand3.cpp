// Course hand 44: get rid of two losers, on dummy's clubs (king from the short side first) and by a diamond finesse.
// 4Pik by South after 1Pik-2Pik-3Pik-4Pik; one East-West layout, the defenders' signal settings.
#include "lesson_module.hpp"

namespace {

// The keys that end in `ost` or `west` after a suit form five groups, with the beginnings
// `markierung`, `abw`, `lavabw`, `lavzugabe` and `lavdirzugabe`. Each group has one key for each
// of four suits and two sides, 40 keys in all, scattered through the record. Only
// `markierungherzost` has a value, "neg"; the other 39 are None. The records of hand1 and hand2
// have none of these keys, so code that reads them across lessons meets both a None and a missing
// key.
constexpr kalvo::uebungsset::LessonSource lesson{"hand3", __LINE__, R"lesson({
  "lavdirzugabepikost": None,
  "abwherzost": None,
  "markierungpikwest": None,
  "spiel_tip": u"Sie müssen zwei Verlierer loswerden. Welche Chancen sehen Sie?\n",
  "lavzugabeherzwest": None,
  "leadost": {1: [3H 6H 9H QD AS 5S]},
  "gefahrenlage": V0,
  "gethypstate": {},
  "double_angleichen": [],
  "pack_mitte": [],
  "lavzugabekarowest": None,
  "westvar1": [6S KH QH JH TH 9D 7D 6D 5D JC 5C 4C 2C],
  "zutauschendessingle": [],
  "markierungherzost": "neg",
  "lavdirzugabekarowest": None,
  "entpickelt": True,
  "abwtreffost": None,
  "lavabwpikwest": None,
  "spielegenugbedingungen": [],
  "markierungkarowest": None,
  "lavabwherzwest": None,
  "teiler": S,
  "spielenichtbedingungen": [],
  "bedingungen": [],
  "lavdirzugabetreffost": None,
  "lavzugabeherzost": None,
  "varianten": ["var1"],
  "ausspiel_tip": "",
  "lavdirzugabeherzwest": None,
  "leadwest": {1: [KH QH JH TH 5D 6D 7D]},
  "minibridge": u"\n\n",
  "ostvar1": [AS 5S 9H 6H 3H AD QD JD TD TC 9C 7C 6C],
  "markierungtreffost": None,
  "abwpikost": None,
  "lavzugabekaroost": None,
  "nord": [QS 8S 4S 2S 8H 7H 4H 8D 4D 3D AC QC 3C],
  "lavdirzugabepikwest": None,
  "abwpikwest": None,
  "suedabwuerfe": {1: []},
  "zu_schuetzende_verteilung": [],
  "sued": [KS JS TS 9S 7S 3S AH 5H 2H KD 2D KC 8C],
  "lavzugabepikost": None,
  "abwherzwest": None,
  "abwkaroost": None,
  "reizung": ["1Pik" "p" "2Pik" "p" "3Pik" "p" "4Pik" "p" "p" "p"],
  "lavabwtreffost": None,
  "autor": "Jonas Brekel",
  "markierungherzwest": None,
  "abwtreffwest": None,
  "lavdirzugabekaroost": None,
  "lavabwpikost": None,
  "nordabwuerfe": {1: []},
  "markierungpikost": None,
  "westabwuerfe": {1: []},
  "lavabwherzost": None,
  "leadsued": {},
  "ausspiele": {
    "attitude": {}, "sequenzen_normal": {}, "vierte": {}, "zweitevierte": {},
    "innere_sequenzen_normal": {}, "slawinsky": {}, "sequenzen_rusinov": {},
    "drittefuenfte": {}, "innere_sequenzen_rusinov": {},
  },
  "kommentar": "",
  "spieledochbedingungen": [],
  "loesung": {
    1: step([KH] sets(u"Wie sieht Ihr Spielplan aus?\n" 2) egal(W)),
    2: step([4H 3H AH] sets(u"Sie haben einen Pikverlierer, zwei Coeurverlierer und zwei Karoverlierer. Einen Verlierer können Sie auf die $(fett)Nebenfarbe des Dummys (Treff) abwerfen$. Einen Karoverlierer können Sie vielleicht mit einem $(fett)Expass$ zum !d K loswerden. Ziehen Sie zuerst die Trümpfe?\n" 2) egal(N E S)),
    3: step([KC] sets(u"Nein! Dann kommen die Gegner mit dem Pikass an Stich und haben insgesamt vier Stiche von oben. Sie müssen also zuerst einen Verlierer auf die Treffs abwerfen. Dazu gilt es, die Farbe zu $(fett)deblockieren$, indem Sie die $(fett)Figur von der kurzen Seite zuerst$ spielen (siehe alternativer Spielverlauf).\n" 2) egal(S)),
    4: step([2C 3C 6C] lone egal(N E W)),
    5: step([8C 4C QC 7C] lone egal(N E S W)),
    6: step([AC 9C] sets(u"Werfen Sie Coeur oder Karo ab?\n" 2) egal(N E)),
    7: step([2H 5C] sets(u"Coeur. Für den Karoverlierer müssen Sie darauf hoffen, dass der Expass gelingt. Werfen Sie dagegen ein Karo ab, verlieren Sie vier Stiche von oben (siehe alternativer Spielverlauf). \n" 2) egal(S W)),
    8: step([2S] sets(u"$(fett)Ziehen Sie die Trümpfe$! Wie kommen Sie später zum Tisch, um den Karoexpass zu spielen?\n" 2) egal(N)),
    9: step([5S] sets(u"Mit der !s D oder sogar mit der !s 8!\n" 2) egal(E)),
    10: step([JS 6S] lone egal(S W)),
    11: step([TS JC 4S AS] lone egal(N E S W)),
    12: step([9H 5H TH 7H] lone egal(N E S W)),
    13: step([QH 8H 6H 3S] lone egal(N E S W)),
    14: step([7S JH QS TD] lone egal(N E S W)),
    15: step([3D JD KD 5D] sets(u"Da Ost das !d A hat, macht Ihr !d K einen Stich. Säße das !d A bei West, hätten Sie keine Chance auf einen Karostich. \n" 2) egal(N E S W)),
    16: step([2D 6D 4D QD] lone egal(N E S W)),
    17: step([AD 9S 7D 8D] lone egal(N E S W)),
    18: step([KS 9D 8S TC] lone egal(N E S W)),
    "displayhypstate": [3 7],
    "ende": 18,
    "gethypstate": {
      3: line(
        step([8C] sets(u"Wenn Sie mit der kleinen Treffkarte anfangen, $(fett)blockieren$ Sie die Treffs.\n" 2) egal(S))
        step([2C QC 6C] lone egal(N E S W))
        step([3C 7C KC 4C] lone egal(N E S W))
        step([3S] sets(u"Das !c A können Sie jetzt nicht mehr abziehen. Sobald Sie versuchen, zum Tisch zu kommen, ziehen die Gegner ihre Coeurstiche ab, bevor Sie einen Coeurverlierer auf das !c A abwerfen können.\n" 2) egal(S W))
        step([6S 8S AS] lone egal(N E S W))
        step([9H 2H TH 7H] lone egal(N E S W))
        step([QH 8H 6H 5H] lone egal(N E S W))
        step([5D 3D AD 2D] lone egal(N E S W))
        step([QD KD 6D 4D] lone egal(N E S W))
        step([7S JH QS 5S] lone egal(N E S W))
        step([2S 9C 9S 7D] lone egal(N E S W))
        step([KS 9D 4S TC] lone egal(N E S W))
        step([JS 5C 8D TD] lone egal(N E S W))
        step([TS JC AC JD] lone egal(N E S W))
        board(V0 E
          [3C QC AC 3D 4D 8D 4H 7H 8H 2S 4S 8S QS]
          [6C 7C 9C TC TD JD QD AD 3H 6H 9H 5S AS]
          [8C KC 2D KD 2H 5H AH 3S 7S 9S TS JS KS]
          [2C 4C 5C JC 5D 6D 7D 9D TH JH QH KH 6S]
          stamp(2020 4 18 12 11 13 5 109 1))
      ),
      7: line(
        step([2D 5C] sets(u"Wie wollen Sie jetzt zwei Coeur- und einen Karoverlierer vermeiden?\n" 2) egal(E S W))
        step([3D AD] sets(u"Es geht nicht.\n" 2) egal(N E W))
        step([KD 5D] lone egal(E S W))
        step([9H 2H TH 7H] lone egal(N E S W))
        step([QH 8H 6H 5H] lone egal(N E S W))
        step([6D 4D TD 3S] lone egal(N E S W))
        step([7S 6S QS AS] lone egal(N E S W))
        step([QD 9S 7D 8D] lone egal(N E S W))
        step([KS 9D 2S 5S] lone egal(N E S W))
        step([JS JC 4S JD] lone egal(N E S W))
        step([TS JH 8S TC] lone egal(N E S W))
        board(V0 S
          [3C QC AC 3D 4D 8D 4H 7H 8H 2S 4S 8S QS]
          [6C 7C 9C TC TD JD QD AD 3H 6H 9H 5S AS]
          [8C KC 2D KD 2H 5H AH 3S 7S 9S TS JS KS]
          [2C 4C 5C JC 5D 6D 7D 9D TH JH QH KH 6S]
          stamp(2020 4 18 12 14 8 5 109 1))
      ),
    },
  },
  "lavzugabepikwest": None,
  "ostabwuerfe": {1: []},
  "lavabwkarowest": None,
  "lavabwkaroost": None,
  "minibridgejanein": "nein",
  "lavdirzugabeherzost": None,
  "lavdirzugabetreffwest": None,
  "ausspiel": KH,
  "reizung_erklaerung": [
    explain("1Pik" {"": ""} u"Sie eröffnen Ihre längste Farbe.\n\n\n\n" 1)
    explain("3Pik" {
      "": "",
      "4Pik": "Das ist etwas überzogen. Wieviele FV hat Ihr Blatt?",
      "3Karo": "FORUM D kennt als einzige Einladung nur 3!s.",
      "p": "Hierfür sind Sie zu stark. Wieviele FV hat Ihr Blatt?",
      "3Treff": "FORUM D kennt als einzige Einladung nur 3!s.",
      "3Herz": "FORUM D kennt als einzige Einladung nur 3!s.",
      "2NT": "FORUM D kennt als einzige Einladung nur 3!s.",
    } u"Mit 18 FV, davon 2 für den neunten Trumpf und je 1 für die Doubles in Karo und Treff, laden Sie zum Vollspiel ein. \n\n\n\n" 0)
    explain("p" {"": ""} u"\n" 0)
  ],
  "markierungkaroost": None,
  "markierungtreffwest": None,
  "abwkarowest": None,
  "lavzugabetreffwest": None,
  "westvariantenr": 1,
  "leadnord": {},
  "lavabwtreffwest": None,
  "ausspiel_vorgegeben": False,
  "spieler": S,
  "lavzugabetreffost": None,
  "dateiname": u"E:/py/kalvo/allein/demo/Hand 44 indirekte_Verlierer_Anfänger-einfach-Ax-KQx-frei-16.src",
})lesson"};

}  // namespace

// A new lesson made by copying a hand file needs its name changed twice, in this token and in the
// string at the head of the source. The short name serves both as the module's name and as the key
// of its record.
KALVO_LESSON_ENTRY(hand3, lesson)
