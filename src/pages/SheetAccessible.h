#pragma once

// Lets assistive technology read and fill a drawn sheet: each value field is an editable text
// or a check box named by its caption, in the order Tab walks them. Installed once; every page
// window asks for it.
void InstallSheetAccessibility();
