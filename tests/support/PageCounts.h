#pragma once

#include <string_view>

// What each page's description holds, counted off the official sheets: value fields, fields
// clickable as laid out, printed texts and frames, shapes.
struct PageCounts {
    std::string_view className;
    int fields;
    int clickable;
    int labels;
    int shapes;
};

inline constexpr PageCounts kPageCounts[] = {
    {"TPIT28a", 59, 36, 151, 89},  {"TPIT28b", 25, 5, 82, 61},    {"TPIT28c", 26, 11, 107, 54},
    {"TPIT28d", 27, 26, 89, 56},   {"TPIT28Aa", 22, 22, 80, 45},  {"TPIT28Ba", 48, 34, 117, 78},
    {"TPIT28Bb", 54, 28, 149, 90}, {"TPIT36a", 44, 44, 114, 47},  {"TPIT36b", 90, 51, 186, 137},
    {"TPIT36c", 40, 32, 107, 71},  {"TPIT36d", 43, 33, 129, 86},  {"TPIT36La", 28, 23, 106, 55},
    {"TPIT36Lb", 23, 11, 90, 54},  {"TPIT36Lc", 28, 22, 69, 53},  {"TPIT36Ld", 30, 18, 89, 61},
    {"TPIT37a", 34, 34, 109, 41},  {"TPIT37b", 69, 35, 171, 121}, {"TPIT37c", 25, 17, 90, 53},
    {"TPIT38a", 25, 21, 97, 48},   {"TPIT38b", 18, 12, 79, 42},   {"TPIT40a", 34, 34, 81, 45},
    {"TPIT40b", 44, 30, 125, 77},  {"TPIT40c", 9, 6, 37, 25},     {"TPITBa", 23, 21, 55, 38},
    {"TPITBb", 32, 16, 102, 70},   {"TPITDa", 34, 33, 80, 51},    {"TPITDb", 19, 15, 58, 47},
    {"TPITMa", 31, 18, 82, 59},    {"TPITOa", 27, 24, 81, 45},    {"TPITOb", 35, 33, 68, 58},
    {"TPITXa", 15, 11, 61, 37},    {"TPITZa", 22, 11, 61, 32},    {"TPITZb", 13, 4, 47, 24},
    {"TPIT2Ka", 37, 37, 79, 43},   {"TPIT2Kb", 0, 0, 17, 2},      {"TPITZGa", 33, 30, 100, 62},
};

// The counts of a page by its class name.
inline const PageCounts& CountsOf(std::string_view className) {
    for (const PageCounts& counts : kPageCounts)
        if (counts.className == className)
            return counts;
    return kPageCounts[0];
}
