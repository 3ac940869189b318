#pragma once

#include <string>

class TKVBEditField;
class TKVBForm;

// What a person reads as a field's name on the sheet, for assistive technology: the caption
// of its position ("9. Nazwisko"); for a check box the position's caption and the option
// beside the box ("6. Wybór sposobu opodatkowania: 1. indywidualnie"). A field without a
// caption of its own is named by its number ("poz. 40").
std::string FieldCaption(const TKVBForm& form, const TKVBEditField& field);
