#include "calc/MessageTable.h"

#include <array>

namespace {

// PIT-28
const MessageRow kPit28[] = {
    {"PIT-28, D1. ODLICZENIA OD PRZYCHODÓW NA PODSTAWIE ART.11 USTAWY",
     "Suma odliczeń nie może przekroczyć sumy przychodów z poz.42 i 49.", MessageShape::C,
     "PIT28b#P62", ""},
    {"PIT-28, Poz.66. Odsetki od kredytu (pożyczki) mieszkaniowego wykazane w części B.1 "
     "załącznika PIT/D",
     "Kwota odliczanych odsetek nie może być większa niż kwota z poz.65.", MessageShape::B,
     "PIT28b#P66", "%s"},
    {"PIT-28, Poz.97. Składka na ubezpieczenie zdrowotne opłacona przez podatnika w roku "
     "podatkowym, o ile nie została odliczona od podatku dochodowego",
     "Odliczana kwota nie może przekroczyć kwoty ryczałtu z poz.96.", MessageShape::B, "PIT28c#P97",
     "%s"},
    {"PIT-28, Poz.98. Odliczenia od ryczałtu - wykazane w załączniku PIT/O",
     "Odliczana kwota nie może przekroczyć kwoty ryczałtu z poz.96 pomniejszonej o kwotę z poz.97.",
     MessageShape::B, "PIT28c#P98", "%s"},
    {"PIT-28, Poz.103. Kwota 1 procent zmniejszenia z tytułu wpłaty na rzecz organizacji pożytku "
     "publicznego",
     "Kwota z poz.103 nie może przekroczyć 1 procenta kwoty z poz.102", MessageShape::B,
     "PIT28c#P103", "%s"},
};

// PIT-28/B
const MessageRow kPit28B[] = {
    {"PIT-28/B, Poz.22. Udział podatnika w przychodach spółki",
     "Udział podatnika w przychodach spółki nie może być większy od 100 procent", MessageShape::B,
     "PIT28Ba#P22", "100"},
    {"PIT-28/B, Poz.64. Udział podatnika w przychodach spółki",
     "Udział podatnika w przychodach spółki nie może być większy od 100 procent", MessageShape::B,
     "PIT28Bb#P64", "100"},
};

// PIT-37
const MessageRow kPit37[] = {
    {"PIT-37, Poz.6. Wybór sposobu opodatkowania (zaznaczyć właściwy kwadrat)", "", MessageShape::A,
     "PIT37a#P6", ""},
    {"PIT-37, Poz.8. Cel złożenia formularza (zaznaczyć właściwy kwadrat)", "", MessageShape::A,
     "PIT37a#P8", ""},
    {"PIT-37, Poz.87. Składki na ubezpieczenia społeczne",
     "Odliczenie podatnika nie może przekroczyć kwoty z poz.58.", MessageShape::B, "PIT37b#P87",
     "%s"},
    {"PIT-37, Poz.88. Składki na ubezpieczenia społeczne",
     "Odliczenie małżonka nie może przekroczyć kwoty z poz.85.", MessageShape::B, "PIT37b#P88",
     "%s"},
    {"PIT-37, Poz.91. Odliczenia od dochodu - wykazane w załączniku PIT/O",
     "Odliczenie podatnika nie może przekroczyć kwoty z poz.89.", MessageShape::B, "PIT37b#P91",
     "%s"},
    {"PIT-37, Poz.92. Odliczenia od dochodu - wykazane w załączniku PIT/O",
     "Odliczenie małżonka nie może przekroczyć kwoty z poz.90.", MessageShape::B, "PIT37b#P92",
     "%s"},
    {"PIT-37, Poz.93. Odsetki od kredytu (pożyczki) mieszkaniowego - wykazane w części B.1 "
     "załącznika PIT/D",
     "Kwota z poz.93 nie może przekroczyć sumy kwot z poz.89 i 90, pomniejszonej o kwoty z poz.91 "
     "i 92.",
     MessageShape::B, "PIT37b#P93", "%s"},
    {"PIT-37, Poz.102. Składka na ubezpieczenie zdrowotne",
     "Suma kwot z poz.102 i 103 nie może przekroczyć kwoty z poz.101.", MessageShape::B,
     "PIT37c#P102", "%s"},
    {"PIT-37, Poz.102 i 103. Składka na ubezpieczenie zdrowotne",
     "Suma kwot z poz.102 i 103 nie może przekroczyć kwoty z poz.101.", MessageShape::C,
     "PIT37c#P102", ""},
    {"PIT-37, Poz.104. Odliczenia od podatku - wykazane w załączniku PIT/O",
     "Suma odliczanych kwot nie może przekroczyć podatku z poz.101 pomniejszonego o sumę kwot z "
     "poz.102 i 103.",
     MessageShape::B, "PIT37c#P104", "%s"},
    {"PIT-37, Poz.104 i 105. Odliczenia od podatku - wykazane w załączniku PIT/O",
     "Suma odliczanych kwot nie może przekroczyć podatku z poz.101 pomniejszonego o sumę kwot z "
     "poz.102 i 103.",
     MessageShape::C, "PIT37c#P104", ""},
    {"PIT-37, Poz.111. Kwota 1 procent zmniejszenia z tytułu wpłaty na rzecz organizacji pożytku "
     "publicznego",
     "Kwota z poz.111 nie może przekroczyć 1 procenta kwoty z poz.110", MessageShape::B,
     "PIT37c#P111", "%s"},
};

// PIT-36
const MessageRow kPit36[] = {
    {"PIT-36, Poz.6. Wybór sposobu opodatkowania (zaznaczyć właściwy kwadrat)", "", MessageShape::A,
     "PIT36a#P6", ""},
    {"PIT-36, Poz.8. Cel złożenia formularza (zaznaczyć właściwy kwadrat)", "", MessageShape::A,
     "PIT36a#P8", ""},
    {"PIT-36, Poz.133. Składki na ubezpieczenia społeczne",
     "Odliczenie podatnika nie może przekroczyć sumy kwot z poz.80 i 125 pomniejszonej o kwoty z "
     "poz.129 i 131.",
     MessageShape::B, "PIT36c#P133", "%s"},
    {"PIT-36, Poz.134. Składki na ubezpieczenia społeczne",
     "Odliczenie małżonka nie może przekroczyć sumy kwot z poz.123 i 126 pomniejszonej o kwoty z "
     "poz.130 i 132.",
     MessageShape::B, "PIT36c#P134", "%s"},
    {"PIT-36, Poz.135. Dochód po odliczeniu dochodu zwolnionego, strat i składek na ubezpieczenia "
     "społeczne",
     "Suma odliczeń podatnika nie może przekroczyć dochodu z poz.80 i 125, suma odliczeń małżonka "
     "nie może przekroczyć dochodu z poz.123 i 126.",
     MessageShape::B, "PIT36c#P133", "%s"},
    {"PIT-36, Poz.136. Dochód po odliczeniu dochodu zwolnionego, strat i składek na ubezpieczenia "
     "społeczne",
     "Suma odliczeń podatnika nie może przekroczyć dochodu z poz.80 i 125, suma odliczeń małżonka "
     "nie może przekroczyć dochodu z poz.123 i 126.",
     MessageShape::B, "PIT36c#P134", "%s"},
    {"PIT-36, Poz.137. Odliczenia od dochodu - wykazane w załączniku PIT/O",
     "Odliczenie podatnika nie może przekroczyć kwoty z poz.135.", MessageShape::B, "PIT36c#P137",
     "%s"},
    {"PIT-36, Poz.138. Odliczenia od dochodu - wykazane w załączniku PIT/O",
     "Odliczenie małżonka nie może przekroczyć kwoty z poz.136.", MessageShape::B, "PIT36c#P138",
     "%s"},
    {"PIT-36, F. ODLICZENIA OD DOCHODU / ZWOLNIENIE",
     "Suma odliczeń podatnika nie może przekroczyć kwoty dochodu z poz.135.", MessageShape::C,
     "PIT36c#P137", ""},
    {"PIT-36, F. ODLICZENIA OD DOCHODU / ZWOLNIENIE",
     "Suma odliczeń małżonka nie może przekroczyć kwoty dochodu z poz.136.", MessageShape::C,
     "PIT36c#P138", ""},
    {"PIT-36, Poz.168. Składka na ubezpieczenie zdrowotne",
     "Suma kwot z poz.168 i 169 nie może przekroczyć kwoty z poz.167.", MessageShape::B,
     "PIT36d#P168", "%s"},
    {"PIT-36, Poz.168 i 169. Składka na ubezpieczenie zdrowotne",
     "Suma kwot z poz.168 i 169 nie może przekroczyć kwoty z poz.167.", MessageShape::C,
     "PIT36d#P168", ""},
    {"PIT-36, Poz.170. Odliczenia od podatku - wykazane w załączniku PIT/O",
     "Suma odliczanych kwot nie może przekroczyć podatku z poz.167 pomniejszonego o kwoty z "
     "poz.168 i 169.",
     MessageShape::B, "PIT36d#P170", "%s"},
    {"PIT-36, Poz.170 i 171. Odliczenia od podatku - wykazane w załączniku PIT/O",
     "Suma odliczanych kwot nie może przekroczyć podatku z poz.167 pomniejszonego o kwoty z "
     "poz.168 i 169.",
     MessageShape::B, "PIT36d#P170", "%s"},
    {"PIT-36, I. ODLICZENIA OD PODATKU",
     "Suma odliczeń nie może przekroczyć kwoty podatku wykazanej w poz.167.", MessageShape::C,
     "PIT36d#P168", ""},
    {"PIT-36, Poz.139. Odsetki od kredytu (pożyczki) mieszkaniowego - wykazane w części B.1 "
     "załącznika PIT/D",
     "Kwota z poz.139 nie może przekroczyć kwoty z poz.135 pomniejszonej o kwotę z poz.137.",
     MessageShape::B, "PIT36c#P139", "%s"},
    {"PIT-36, Poz.139. Odsetki od kredytu (pożyczki) mieszkaniowego - wykazane w części B.1 "
     "załącznika PIT/D",
     "Kwota z poz.139 nie może przekroczyć kwoty z poz.135 pomniejszonej o kwoty z poz.137 i 138.",
     MessageShape::B, "PIT36c#P139", "%s"},
    {"PIT-36, Poz.140. Dodatkowa obniżka - na podstawie rozporządzenia Rady Ministrów z dnia 24 "
     "stycznia 1995 r. (Dz.U. Nr 14, poz.63, z późn. zm.) - zgodnie z art.5 ust.2 ustawy z dnia 21 "
     "listopada 1996 r.",
     "Kwota z poz.140 nie może przekroczyć kwoty z poz.135 pomniejszonej o kwoty z poz.137 i 139",
     MessageShape::B, "PIT36c#P140", "%s"},
    {"PIT-36, Poz.141. Dodatkowa obniżka - na podstawie rozporządzenia Rady Ministrów z dnia 24 "
     "stycznia 1995 r. (Dz.U. Nr 14, poz.63, z późn. zm.) - zgodnie z art.5 ust.2 ustawy z dnia 21 "
     "listopada 1996 r.",
     "Kwota z poz.141 nie może przekroczyć kwoty z poz.136 pomniejszonej o kwoty z poz.138 i 139",
     MessageShape::B, "PIT36c#P141", "%s"},
    {"PIT-36, Poz.145. Dochód zwolniony od podatku - na podstawie przepisów wykonawczych do ustawy "
     "z dnia 20 października 1994 r. o specjalnych strefach ekonomicznych",
     "Kwota z poz.145 nie może przekroczyć kwoty z poz.135 pomniejszonej o kwoty z poz.137, 139 i "
     "143",
     MessageShape::B, "PIT36c#P145", "%s"},
    {"PIT-36, Poz.146. Dochód zwolniony od podatku - na podstawie przepisów wykonawczych do ustawy "
     "z dnia 20 października 1994 r. o specjalnych strefach ekonomicznych",
     "Kwota z poz.146 nie może przekroczyć kwoty z poz.136 pomniejszonej o kwoty z poz.138, 139 i "
     "143",
     MessageShape::B, "PIT36c#P146", "%s"},
    {"PIT-36, Poz.179. Kwota 1 procent zmniejszenia z tytułu wpłaty na rzecz organizacji pożytku "
     "publicznego",
     "Kwota z poz.179 nie może przekroczyć 1 procenta kwoty z poz.178", MessageShape::B,
     "PIT36d#P179", "%s"},
};

// PIT-36L
const MessageRow kPit36L[] = {
    {"PIT-36L, Poz.6. Cel złożenia formularza (zaznaczyć właściwy kwadrat)", "", MessageShape::A,
     "PIT36La#P6", ""},
    {"PIT-36L, Poz.20. Darowizny, o których mowa w art.26 ust.1 pkt 9 ustawy wykazanym w poz.4 "
     "dokonuje doliczenia na podstawie art.44 ust.7f ustawy.",
     "W przypadku zaznaczenia poz.20, należy wypełnić PIT/Z", MessageShape::C, "PIT36La#P20A", ""},
    {"PIT-36L, Poz.20. Darowizny, o których mowa w art.26 ust.1 pkt 9 ustawy wykazanym w poz.4 "
     "dokonuje doliczenia na podstawie art.44 ust.7f ustawy.",
     "W przypadku wypełnienia PIT/Z, należy zaznaczyć poz.20", MessageShape::C, "PIT36La#P20A", ""},
    {"PIT-36L, E. ODLICZENIE STRAT l SKŁADEK NA UBEZPIECZENIA SPOŁECZNE",
     "Suma kwot z poz.27 i 28 nie może przekroczyć kwoty z poz.24.", MessageShape::C, "PIT36La#P27",
     ""},
    {"PIT-36L, Poz.40 Składka na ubezpieczenie zdrowotne",
     "Odliczenie nie może przekroczyć kwoty podatku wykazanej w poz.39.", MessageShape::B,
     "PIT36Lb#P40", "%s"},
    {"PIT-36L, Poz.66. Udział",
     "Udział podatnika w przychodach spółki nie może być większy od 100 procent", MessageShape::B,
     "PIT36Lc#P66", "100"},
    {"PIT-36L, Poz.77. Udział",
     "Udział podatnika w przychodach spółki nie może być większy od 100 procent", MessageShape::B,
     "PIT36Lc#P77", "100"},
    {"PIT-36L, Poz.88. Udział",
     "Udział podatnika w przychodach spółki nie może być większy od 100 procent", MessageShape::B,
     "PIT36Ld#P88", "100"},
};

// PIT-38
const MessageRow kPit38[] = {
    {"PIT-38, Poz.6. Cel złożenia formularza (zaznaczyć właściwy kwadrat)", "", MessageShape::A,
     "PIT38a#P6", ""},
    {"PIT-38, Poz.27. Straty z lat ubiegłych",
     "Kwota z poz.27 nie może przekroczyć kwoty z poz.25.", MessageShape::B, "PIT38b#P27", "%s"},
};

// PIT-40
const MessageRow kPit40[] = {
    {"PIT-40, Poz.6. Cel złożenia formularza (zaznaczyć właściwy kwadrat)", "", MessageShape::A,
     "PIT40a#P6", ""},
    {"PIT-40, Poz.7. Rodzaj płatnika (zaznaczyć właściwy kwadrat)", "", MessageShape::A,
     "PIT40a#P7", ""},
    {"PIT-40, G. ODLICZENIA OD DOCHODU",
     "Suma kwot z poz.67, 68 i 70 nie może przekroczyć kwoty z poz.65.", MessageShape::C,
     "PIT40b#P67", ""},
    {"PIT-40, Poz.76. Kwota składki na ubezpieczenie zdrowotne, możliwa do odliczenia w roku "
     "podatkowym",
     "Odliczana składka nie może przekroczyć kwoty z poz.74", MessageShape::B, "PIT40c#P76", "%s"},
    {"PIT-40, Poz.76 i 78. Odliczenia od podatku",
     "Suma odliczeń z poz.76 i 78 nie może przekroczyć kwoty z poz.74", MessageShape::B,
     "PIT40c#P78", "%s"},
};

// PIT/X
const MessageRow kPitX[] = {
    {"PIT/X podatnik, Poz.12. Podatek zapłacony za granicą, o którym mowa w art.30a ust.9 ustawy",
     "Kwota z poz.12 nie może przekroczyć kwoty z poz.11.", MessageShape::B, "PITXa#P12", "%s"},
    {"PIT/X małżonek, Poz.12. Podatek zapłacony za granicą, o którym mowa w art.30a ust.9 ustawy",
     "Kwota z poz.12 nie może przekroczyć kwoty z poz.11.", MessageShape::B, "PITXa_M#P12", "%s"},
};

// PIT/B
const MessageRow kPitB[] = {
    {"PIT/B, Poz.20. Udział",
     "Udział podatnika w przychodach spółki nie może być większy od 100 procent", MessageShape::D,
     "", ""},
    {"PIT/B, Poz.31. Udział",
     "Udział podatnika w przychodach spółki nie może być większy od 100 procent", MessageShape::D,
     "", ""},
    {"PIT/B, Poz.42. Udział",
     "Udział podatnika w przychodach spółki nie może być większy od 100 procent", MessageShape::D,
     "", ""},
    {"PIT/B, Poz.1. Nie podano numeru NIP", "", MessageShape::E, "", ""},
    {"PIT/B, Poz.1. Podany NIP nie jest zgodny z numerem określonym na deklaracji głównej", "",
     MessageShape::E, "", ""},
};

// PIT/ZG
const MessageRow kPitZG[] = {
    {"PIT/ZG, Poz.1. Nie podano numeru NIP", "", MessageShape::E, "", ""},
    {"PIT/ZG, Poz.1. Podany NIP nie jest zgodny z numerem określonym na deklaracji głównej", "",
     MessageShape::E, "", ""},
};

// PIT/D
const MessageRow kPitD[] = {
    {"PIT/D, Poz.29. Kwota wydatków przypadająca do odliczenia od przychodu w PIT-28",
     "Kwota z poz.29 nie może przekroczyć kwoty z poz.28", MessageShape::B, "PITDa#P29", "%s"},
    {"PIT/D, Poz.31 i 32. Kwota wydatków mieszkaniowych - do odliczenia od przychodu w PIT-28",
     "Suma kwot z poz.31 i 32 musi być równa kwocie z poz.29", MessageShape::C, "PITDa#P31", ""},
    {"PIT/D, Poz.33 i 34. Kwota wydatków mieszkaniowych - do odliczenia od dochodu w PIT-36 lub w "
     "PIT-37",
     "Suma kwot z poz.33 i 34 musi być równa kwocie z poz.30", MessageShape::C, "PITDa#P33", ""},
    {"PIT/D, Poz.39. Kwota przypadająca do odliczenia od przychodu w PIT-28",
     "Kwota z poz.39 nie może przekroczyć kwoty z poz.38", MessageShape::B, "PITDb#P39", "%s"},
    {"PIT/D, Poz.41 i 42. Kwota wydatków mieszkaniowych - do odliczenia od przychodu w PIT-28",
     "Suma kwot z poz.41 i 42 musi być równa kwocie z poz.39", MessageShape::C, "PITDb#P41", ""},
    {"PIT/D, Poz.43 i 44. Kwota wydatków mieszkaniowych - do odliczenia od dochodu w PIT-36 lub w "
     "PIT-37",
     "Suma kwot z poz.43 i 44 musi być równa kwocie z poz.40", MessageShape::C, "PITDb#P43", ""},
    {"PIT/D, Poz.48. Kwota przypadająca do odliczenia od podatku w PIT-28",
     "Kwota z poz.48 nie może przekroczyć kwoty z poz.47", MessageShape::B, "PITDb#P48", "%s"},
    {"PIT/D, Poz.50 i 51. Kwota wydatków mieszkaniowych - do odliczenia od podatku w PIT-28",
     "Suma kwot z poz.50 i 51 musi być równa kwocie z poz.48", MessageShape::C, "PITDb#P50", ""},
    {"PIT/D, Poz.52 i 53. Kwota wydatków mieszkaniowych - do odliczenia od podatku w PIT-36 lub w "
     "PIT-37",
     "Suma kwot z poz.52 i 53 musi być równa kwocie z poz.49", MessageShape::C, "PITDb#P52", ""},
    {"PIT/D, Poz.45. Kwota przysługującego odliczenia z tytułu systematycznego gromadzenia w roku "
     "podatkowym oszczędności na jednym <br>rachunku oszczędnościowo - kredytowym i w jednym banku "
     "prowadzącym kasę mieszkaniową",
     "30 procent wydatków poniesionych w roku podatkowym, nie więcej niż 11.340 zł w ramach "
     "przysługującego limitu odliczeń na dany rok.",
     MessageShape::B, "PITDb#P45", "%s"},
};

// PIT/O
const MessageRow kPitO[] = {
    {"PIT/O, Poz.11 i/lub 13. Darowizny, o których mowa w art.26 ust.1 pkt 9 ustawy oraz darowizny "
     "wynikające z odrębnych ustaw",
     "W przypadku wypełnienia poz.11 i/lub 13, należy wypełnić część D.", MessageShape::C,
     "PITOa#P11", ""},
    {"PIT/O, Poz.12 i/lub 14. Darowizny, o których mowa w art.26 ust.1 pkt 9 ustawy oraz darowizny "
     "wynikające z odrębnych ustaw",
     "W przypadku wypełnienia poz.12 i/lub 14, należy wypełnić część D.", MessageShape::C,
     "PITOa#P12", ""},
    {"PIT/O, Poz.11 i/lub 13. Darowizny, o których mowa w art.26 ust.1 pkt 9 ustawy oraz darowizny "
     "wynikające z odrębnych ustaw",
     "Suma kwot z części D. wszystkich załączników PIT/O (%s) jest różna <br>od sumy kwot "
     "wykazanych w poz.11 i 13 (%s) załącznika nr 1",
     MessageShape::C, "PITOa#P11", ""},
    {"PIT/O, Poz.12 i/lub 14. Darowizny, o których mowa w art.26 ust.1 pkt 9 ustawy oraz darowizny "
     "wynikające z odrębnych ustaw",
     "Suma kwot z części D. wszystkich załączników PIT/O (%s) jest różna <br>od sumy kwot "
     "wykazanych w poz.12 i 14 (%s) załącznika nr 1",
     MessageShape::C, "PITOa#P12", ""},
    {"PIT/O, Poz.26. Razem odliczenia od dochodu (przychodu)",
     "Odliczenie z poz.26 nie może przekroczyć sumy kwot z poz.42 i 49 pomniejszonej o sumę kwot z "
     "poz.62 i 63 zeznania PIT-28",
     MessageShape::C, "PITOa#P11", ""},
    {"PIT/O, Poz.26. Razem odliczenia od dochodu (przychodu)",
     "Odliczenie z poz.26 nie może przekroczyć kwoty z poz.135 zeznania PIT-36", MessageShape::C,
     "PITOa#P11", ""},
    {"PIT/O, Poz.26. Razem odliczenia od dochodu (przychodu)",
     "Odliczenie z poz.26 nie może przekroczyć kwoty z poz.89 zeznania PIT-37", MessageShape::C,
     "PITOa#P11", ""},
    {"PIT/O, Poz.27. Razem odliczenia od dochodu (przychodu)",
     "Odliczenie z poz.27 nie może przekroczyć kwoty z poz.136 zeznania PIT-36", MessageShape::C,
     "PITOa#P12", ""},
    {"PIT/O, Poz.27. Razem odliczenia od dochodu (przychodu)",
     "Odliczenie z poz.27 nie może przekroczyć kwoty z poz.90 zeznania PIT-37", MessageShape::C,
     "PITOa#P12", ""},
    {"PIT/O, Poz.35. Razem odliczenia od podatku",
     "W przypadku podatników rozliczających się indywidualnie, odliczenie z poz.35 nie może "
     "przekroczyć kwoty z poz.96 pomniejszonej o kwotę z poz.97 zeznania PIT-28",
     MessageShape::C, "PITOb#P28", ""},
    {"PIT/O, Poz.35. Razem odliczenia od podatku",
     "W przypadku podatników rozliczających się indywidualnie, odliczenie z poz.35 nie może "
     "przekroczyć kwoty z poz. 167 pomniejszonej o kwotę z poz.168 zeznania PIT-36",
     MessageShape::C, "PITOb#P28", ""},
    {"PIT/O, Poz.35. Razem odliczenia od podatku",
     "W przypadku podatników rozliczających się indywidualnie, odliczenie z poz.35 nie może "
     "przekroczyć kwoty z poz.101 pomniejszonej o kwotę z poz.102 zeznania PIT-37",
     MessageShape::C, "PITOb#P28", ""},
    {"PIT/O, Poz.35 i 36. Razem odliczenia od podatku",
     "W przypadku małżonków wnoszących o łączne opodatkowanie dochodów, suma kwot z poz.35 i 36 "
     "nie może przekroczyć kwoty z poz.167 pomniejszonej o kwoty z poz.168 i 169 zeznania PIT-36",
     MessageShape::C, "PITOb#P28", ""},
    {"PIT/O, Poz.35 i 36. Razem odliczenia od podatku",
     "W przypadku małżonków wnoszących o łączne opodatkowanie dochodów, suma kwot z poz.35 i 36 "
     "nie może przekroczyć kwoty z poz.101 pomniejszonej o kwoty z poz.102 i 103 zeznania PIT-37",
     MessageShape::C, "PITOb#P28", ""},
    {"PIT/O, Poz.19. Wydatki z tytułu użytkowania sieci Internet w lokalu (budynku) będącym "
     "miejscem zamieszkania podatnika",
     "Kwota z poz.19 nie może przekroczyć limitu 760 zł", MessageShape::B, "PITOa#P19", "%s"},
    {"PIT/O, Poz.20. Wydatki z tytułu użytkowania sieci Internet w lokalu (budynku) będącym "
     "miejscem zamieszkania podatnika",
     "Kwota z poz.20 nie może przekroczyć limitu 760 zł", MessageShape::B, "PITOa#P20", "%s"},
    {"PIT/O, Poz.11. Darowizny, o których mowa w art.26 ust.1 pkt 9 ustawy",
     "Kwota z poz.11 nie może przekroczyć 6%% sumy kwot z poz.42 i 49 zeznania PIT-28",
     MessageShape::B, "PITOa#P11", "%s"},
    {"PIT/O, Poz.11. Darowizny, o których mowa w art.26 ust.1 pkt 9 ustawy",
     "Kwota z poz.11 nie może przekroczyć 6%% kwoty z poz.135 zeznania PIT-36", MessageShape::B,
     "PITOa#P11", "%s"},
    {"PIT/O, Poz.11. Darowizny, o których mowa w art.26 ust.1 pkt 9 ustawy",
     "Kwota z poz.11 nie może przekroczyć 6%% kwoty z poz.89 zeznania PIT-37", MessageShape::B,
     "PITOa#P11", "%s"},
    {"PIT/O, Poz.12. Darowizny, o których mowa w art.26 ust.1 pkt 9 ustawy",
     "Kwota z poz.12 nie może przekroczyć 6%% kwoty z poz.136 zeznania PIT-36", MessageShape::B,
     "PITOa#P12", "%s"},
    {"PIT/O, Poz.12. Darowizny, o których mowa w art.26 ust.1 pkt 9 ustawy",
     "Kwota z poz.12 nie może przekroczyć 6%% kwoty z poz.90 zeznania PIT-37", MessageShape::B,
     "PITOa#P12", "%s"},
};

// PIT/M
const MessageRow kPitM[] = {
    {"PIT/M podatnik, Poz.28. Prawo pobierania pożytków z dochodu dzieci przysługuje (zaznaczyć "
     "właściwy kwadrat)",
     "", MessageShape::F, "", ""},
    {"PIT/M małżonek, Poz.28. Prawo pobierania pożytków z dochodu dzieci przysługuje (zaznaczyć "
     "właściwy kwadrat)",
     "", MessageShape::F, "", ""},
};

// PIT-2K
const MessageRow kPit2K[] = {
    {"PIT-2K, Poz.33.", "Kwota z poz.33 nie może przekroczyć kwoty z poz.32", MessageShape::B,
     "PIT2Ka#P33", "%s"},
};
const std::array<std::span<const MessageRow>, 14> kGroups = {
    kPit28, kPit28B, kPit37, kPit36, kPit36L, kPit38, kPit40,
    kPitX,  kPitB,   kPitZG, kPitD,  kPitO,   kPitM,  kPit2K,
};

std::string showLink(std::string_view target) {
    return "<link=" + std::string(target) + ">POKAŻ >>></link>";
}

std::string correctLink(std::string_view value, std::string_view target) {
    return "<link=popraw#" + std::string(value) + "#" + std::string(target) + ">POPRAW</link>";
}

std::string body(const MessageRow& m) {
    const std::string detail = "<br><color=clNavy>" + std::string(m.detail);
    switch (m.shape) {
    case MessageShape::A:
        return " <color=clNavy>(" + showLink(m.target) + ")<br><br>";
    case MessageShape::B:
        return detail + " (" + correctLink(m.value, m.target) + ", " + showLink(m.target) +
               ")<br><br>";
    case MessageShape::C:
        return detail + " (" + showLink(m.target) + ")<br><br>";
    case MessageShape::D:
        return detail + " <br>";
    case MessageShape::E:
        return "<br><br>";
    case MessageShape::F:
        return " <br>";
    }
    return {};
}

} // namespace

std::span<const MessageRow> MessageRows(MessageGroup group) {
    return kGroups[static_cast<std::size_t>(group)];
}

std::string MessageText(MessageGroup group, int index) {
    const MessageRow& m = MessageRows(group)[index];
    return "<color=clRed><b>" + std::string(m.heading) + "</b>" + body(m);
}

std::string FormatMessageText(std::string_view text, const std::vector<std::string>& values) {
    std::string out;
    std::size_t next = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == '%') {
            out += '%';
            ++i;
        } else if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == 's') {
            out += next < values.size() ? values[next++] : std::string();
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}
