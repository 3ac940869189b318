#pragma once

// What a value field of a page holds; the page descriptions keep it in the field's Tag.
enum class FieldKind { Text = 0, Amount = 1, CheckBox = 2, WholeNumber = 3 };
