#include "transfers/TransferRules.h"

#include <array>

namespace {

constexpr std::array<std::string_view, 70> kRules = {
    // The window PIT28a
    "Przeniesienie|PIT28b#P64#PITOa#P26##Kwota wykazana w załączniku PIT/O poz.%s wynosi %s",
    "Przeniesienie|PIT28c#P98#PITOa#P35##Kwota wykazana w załączniku PIT/O poz.%s wynosi %s",
    "Przeniesienie|PIT28b#P66#PITDa#P29#0<#PITDa#P31##Kwota wykazana w załączniku PIT/D poz.%s "
    "wynosi %s",
    "Informacja|PIT28b#P72#[P71*P50/100>P36]##Wartość wynikająca z wyliczenia wynosi %.2f\r\nKwota "
    "wykazana na deklaracji została pomniejszona do wysokości wynikajacej z ograniczenia.",
    "Informacja|PIT28b#P73#[P71*P51/100>P37]##Wartość wynikająca z wyliczenia wynosi %.2f\r\nKwota "
    "wykazana na deklaracji została pomniejszona do wysokości wynikajacej z ograniczenia.",
    "Informacja|PIT28b#P74#[P71*P52/100>P38]##Wartość wynikająca z wyliczenia wynosi %.2f\r\nKwota "
    "wykazana na deklaracji została pomniejszona do wysokości wynikajacej z ograniczenia.",
    "Informacja|PIT28b#P75#[P71*P53/100>P39]##Wartość wynikająca z wyliczenia wynosi %.2f\r\nKwota "
    "wykazana na deklaracji została pomniejszona do wysokości wynikajacej z ograniczenia.",
    "Informacja|PIT28b#P76#[P71*P54/100>P40]##Wartość wynikająca z wyliczenia wynosi %.2f\r\nKwota "
    "wykazana na deklaracji została pomniejszona do wysokości wynikajacej z ograniczenia.",
    "Informacja|PIT28b#P77#[P71*P55/100>P41]##Wartość wynikająca z wyliczenia wynosi %.2f\r\nKwota "
    "wykazana na deklaracji została pomniejszona do wysokości wynikajacej z ograniczenia.",
    "Przeniesienie|PIT28b#P68#PITDa#P39#0<#PITDa#P41##Kwota wykazana w załączniku PIT/D poz.%s "
    "wynosi %s",
    "Przeniesienie|PIT28c#P99#PITDa#P48#0<#PITDa#P50##Kwota wykazana w załączniku PIT/D poz.%s "
    "wynosi %s",
    "Przeniesienie|PIT28a#P19#PIT28Aa#P9##Kwota wykazana w załączniku PIT-28/A poz.%s wynosi %s",
    "Przeniesienie|PIT28a#P20#PIT28Aa#P10##Kwota wykazana w załączniku PIT-28/A poz.%s wynosi %s",
    "Przeniesienie|PIT28a#P21#PIT28Aa#P11##Kwota wykazana w załączniku PIT-28/A poz.%s wynosi %s",
    "Przeniesienie|PIT28a#P22#PIT28Aa#P12##Kwota wykazana w załączniku PIT-28/A poz.%s wynosi %s",
    "Przeniesienie|PIT28a#P23#PIT28Aa#P13##Kwota wykazana w załączniku PIT-28/A poz.%s wynosi %s",
    "Przeniesienie|PIT28a#P24#PIT28Aa#P14##Kwota wykazana w załączniku PIT-28/A poz.%s wynosi %s",
    "Przeniesienie|PIT28a#P26#PIT28Ba#P91##Kwota wykazana w załączniku PIT-28/B poz.%s wynosi %s",
    "Przeniesienie|PIT28a#P27#PIT28Ba#P92##Kwota wykazana w załączniku PIT-28/B poz.%s wynosi %s",
    "Przeniesienie|PIT28a#P28#PIT28Ba#P93##Kwota wykazana w załączniku PIT-28/B poz.%s wynosi %s",
    "Przeniesienie|PIT28a#P29#PIT28Ba#P94##Kwota wykazana w załączniku PIT-28/B poz.%s wynosi %s",
    "Przeniesienie|PIT28a#P30#PIT28Ba#P95##Kwota wykazana w załączniku PIT-28/B poz.%s wynosi %s",
    "Przeniesienie|PIT28a#P31#PIT28Ba#P96##Kwota wykazana w załączniku PIT-28/B poz.%s wynosi %s",
    "Przeniesienie|PIT28a#P33#PIT28Aa#P15##Kwota wykazana w załączniku PIT-28/A poz.%s wynosi %s",
    "Przeniesienie|PIT28a#P34#PIT28Aa#P16##Kwota wykazana w załączniku PIT-28/A poz.%s wynosi %s",
    "Przeniesienie|PIT28a#P43#PIT28Aa#P17#+#PIT28Ba#P97##Kwota wykazana w załączniku PIT-28/A "
    "poz.%s wynosi %s#Kwota wykazana w załączniku PIT-28/B poz.%s wynosi %s",
    "Przeniesienie|PIT28a#P44#PIT28Aa#P18#+#PIT28Ba#P98##Kwota wykazana w załączniku PIT-28/A "
    "poz.%s wynosi %s#Kwota wykazana w załączniku PIT-28/B poz.%s wynosi %s",
    "Przeniesienie|PIT28a#P45#PIT28Aa#P19#+#PIT28Ba#P99##Kwota wykazana w załączniku PIT-28/A "
    "poz.%s wynosi %s#Kwota wykazana w załączniku PIT-28/B poz.%s wynosi %s",
    "Przeniesienie|PIT28a#P46#PIT28Aa#P20#+#PIT28Ba#P100##Kwota wykazana w załączniku PIT-28/A "
    "poz.%s wynosi %s#Kwota wykazana w załączniku PIT-28/B poz.%s wynosi %s",
    "Przeniesienie|PIT28a#P47#PIT28Aa#P21#+#PIT28Ba#P101##Kwota wykazana w załączniku PIT-28/A "
    "poz.%s wynosi %s#Kwota wykazana w załączniku PIT-28/B poz.%s wynosi %s",
    "Przeniesienie|PIT28a#P48#PIT28Aa#P22#+#PIT28Ba#P102##Kwota wykazana w załączniku PIT-28/A "
    "poz.%s wynosi %s#Kwota wykazana w załączniku PIT-28/B poz.%s wynosi %s",
    // The window PIT37a
    "Przeniesienie|PIT37b#P91#PITOa#P26##Kwota wykazana w załączniku PIT/O poz.%s wynosi %s",
    "Przeniesienie|PIT37b#P92#PITOa#P27##Kwota wykazana w załączniku PIT/O poz.%s wynosi %s",
    "Przeniesienie|PIT37b#P93#PITDa#P30#0<#PITDa#P33##Kwota wykazana w załączniku PIT/D poz.%s "
    "wynosi %s",
    "Przeniesienie|PIT37b#P94#PITDa#P40#0<#PITDa#P43##Kwota wykazana w załączniku PIT/D poz.%s "
    "wynosi %s",
    "Przeniesienie|PIT37c#P104#PITOa#P35##Kwota wykazana w załączniku PIT/O poz.%s wynosi %s",
    "Przeniesienie|PIT37c#P105#PITOa#P36##Kwota wykazana w załączniku PIT/O poz.%s wynosi %s",
    "Przeniesienie|PIT37c#P107#PITDa#P49#0<#PITDa#P52##Kwota wykazana w załączniku PIT/D poz.%s "
    "wynosi %s",
    // The window PIT36a
    "Przeniesienie|PIT36c#P137#PITOa#P26##Kwota wykazana w załączniku PIT/O poz.%s wynosi %s",
    "Przeniesienie|PIT36c#P138#PITOa#P27##Kwota wykazana w załączniku PIT/O poz.%s wynosi %s",
    "Przeniesienie|PIT36b#P125#PITMa#P29##Kwota wykazana w załączniku PIT/M poz.%s wynosi %s",
    "Przeniesienie|PIT36b#P127#PITMa#P30##Kwota wykazana w załączniku PIT/M poz.%s wynosi %s",
    "Przeniesienie|PIT36b#P126#PITMa_M#P29##Kwota wykazana w załączniku PIT/M poz.%s wynosi %s",
    "Przeniesienie|PIT36b#P128#PITMa_M#P30##Kwota wykazana w załączniku PIT/M poz.%s wynosi %s",
    "Przeniesienie|PIT36c#P139#PITDa#P30#0<#PITDa#P33##Kwota wykazana w załączniku PIT/D poz.%s "
    "wynosi %s",
    "Przeniesienie|PIT36c#P142#PITDa#P40#0<#PITDa#P43##Kwota wykazana w załączniku PIT/D poz.%s "
    "wynosi %s",
    "Przeniesienie|PIT36d#P170#PITOa#P35##Kwota wykazana w załączniku PIT/O poz.%s wynosi %s",
    "Przeniesienie|PIT36d#P171#PITOa#P36##Kwota wykazana w załączniku PIT/O poz.%s wynosi %s",
    "Przeniesienie|PIT36d#P172#PITDa#P49#0<#PITDa#P52##Kwota wykazana w załączniku PIT/D poz.%s "
    "wynosi %s",
    "Przeniesienie|PIT36b#P47#PITBa#P52##Kwota wykazana w załączniku PIT/B poz.%s wynosi %s",
    "Przeniesienie|PIT36b#P48#PITBa#P53##Kwota wykazana w załączniku PIT/B poz.%s wynosi %s",
    "Przeniesienie|PIT36b#P90#PITBa#P52##Kwota wykazana w załączniku PIT/B poz.%s wynosi %s",
    "Przeniesienie|PIT36b#P91#PITBa#P53##Kwota wykazana w załączniku PIT/B poz.%s wynosi %s",
    "Przeniesienie|PIT36d#P184#PIT36a#P181##Kwota wykazana w PIT-36 poz.%s wynosi %s",
    "Przeniesienie|PIT36d#P176#PITXa#P9##Kwota wykazana w PIT/X poz.%s wynosi %s",
    "Przeniesienie|PIT36d#P177#PITXa_M#P9##Kwota wykazana w PIT/X poz.%s wynosi %s",
    "Przeniesienie|PIT36d#P185#PITXa#P10#+#PITXa#P14##Kwota wykazana w załączniku PIT/X poz.%s "
    "wynosi %s#Kwota wykazana w załączniku PIT/X poz.%s wynosi %s",
    "Przeniesienie|PIT36d#P187#PITXa#P15##Kwota wykazana w PIT/X poz.%s wynosi %s",
    "Przeniesienie|PIT36d#P186#PITXa_M#P10#+#PITXa_M#P14##Kwota wykazana w załączniku PIT/X poz.%s "
    "wynosi %s#Kwota wykazana w załączniku PIT/X poz.%s wynosi %s",
    "Przeniesienie|PIT36d#P188#PITXa_M#P15##Kwota wykazana w PIT/X poz.%s wynosi %s",
    "Przeniesienie|PIT36c#P165#PITZGa#P29##Kwota wykazana w załącznikach podatnika PIT/ZG poz.%s "
    "wynosi %s",
    "Przeniesienie|PIT36c#P166#PITZGa#P29##Kwota wykazana w załącznikach małżonka PIT/ZG poz.%s "
    "wynosi %s",
    // The window PIT36La
    "Przeniesienie|PIT36Lb#P47#PIT36La#P44##Kwota wykazana w PIT-36L poz.%s wynosi %s",
    "Przeniesienie|PIT36Lb#P42#PITXa#P9##Kwota wykazana w PIT/X poz.%s wynosi %s",
    "Przeniesienie|PIT36Lb#P48#PITXa#P10#+#PITXa#P14##Kwota wykazana w załączniku PIT/X poz.%s "
    "wynosi %s#Kwota wykazana w załączniku PIT/X poz.%s wynosi %s",
    "Przeniesienie|PIT36Lb#P49#PITXa#P15##Kwota wykazana w PIT/X poz.%s wynosi %s",
    "Przeniesienie|PIT36Lb#P38#PITZGa#P31##Kwota wykazana w załącznikach PIT/ZG poz.%s wynosi %s",
    // The window PIT38a
    "Przeniesienie|PIT38b#P35#PITXa#P14##Kwota wykazana w PIT/X poz.%s wynosi %s",
    "Przeniesienie|PIT38b#P36#PITXa#P15##Kwota wykazana w PIT/X poz.%s wynosi %s",
    "Przeniesienie|PIT38b#P31#PITZGa#P33##Kwota wykazana w załącznikach PIT/ZG poz.%s wynosi %s",
};

struct Group {
    std::string_view window;
    std::size_t first;
    std::size_t count;
};

constexpr Group kGroups[] = {{"PIT28a", 0, 31},
                             {"PIT37a", 31, 7},
                             {"PIT36a", 38, 24},
                             {"PIT36La", 62, 5},
                             {"PIT38a", 67, 3}};

} // namespace

std::span<const std::string_view> TransferRulesOf(std::string_view windowName) {
    for (const Group& group : kGroups)
        if (group.window == windowName)
            return std::span(kRules).subspan(group.first, group.count);
    return {};
}
