#pragma once

// Joint returns of PIT-36 and PIT-37: the spouse's surname and address (p21, p24 to p32) take the
// taxpayer's (p9, p12 to p20) where the spouse's field is still empty. The spouse's first name
// and date of birth are never copied.
void CopyIdentificationToSpouse();
