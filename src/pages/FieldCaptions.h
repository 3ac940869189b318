#pragma once

#include <string>

class TKVBEditField;
class TKVBForm;

// What a person reads as a field's name on the sheet, for assistive technology: the caption
// of its position ("9. Nazwisko"); for a check box the position's caption and the option
// beside the box ("6. Wybór sposobu opodatkowania: 1. indywidualnie"). A box of a grid that
// carries only its number is named by its column's heading ("37. Zaliczka pobrana przez
// płatnika") and described by its row ("1. Wynagrodzenia ..."); where the columns are the
// taxpayer's and the spouse's, by its row and column ("12. Darowizny, o których mowa w art. 26
// ust. 1 pkt 9 ustawy (małżonek)"). A field without any caption is named by its number
// ("poz. 40").
struct FieldNames {
    std::string name;
    std::string description; // the row of a box named by its column
};
FieldNames FieldCaption(const TKVBForm& form, const TKVBEditField& field);
