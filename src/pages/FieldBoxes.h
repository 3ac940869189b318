#pragma once

#include <vector>

class TKVBEditField;
class TKVBForm;

// The boxes drawn around single value fields: a tall box (PIT/O part D, PIT/B p7) holds its
// caption above and the field at its foot, and a click anywhere in it means the field.
class FieldBoxes {
public:
    explicit FieldBoxes(const TKVBForm& form);

    // The text, amount or number field whose box holds the sheet point; null when none does.
    TKVBEditField* fieldAt(int x, int y) const;

private:
    struct Box {
        int left, top, right, bottom;
        TKVBEditField* field;
    };
    std::vector<Box> boxes_;
};
