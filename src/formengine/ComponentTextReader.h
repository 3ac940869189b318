#pragma once

#include "formengine/TKVBForm.h"

#include <memory>
#include <string_view>

// Reads a form from its component description (UTF-8):
//
//   object PIT37b: TPIT37b
//     Caption = 'Formularz (2/3): PIT-37'
//     object Band1: TKVBBand
//       BandType = kvb_Detail
//       object p33: TKVBEditField
//         Font.Style = [fsBold]
//         ...
//       end
//     end
//   end
//
// The outermost object is the form; its class names the page and its properties are kept as
// they stand. Every inner object is one of the nine TKVB classes. Throws ComponentTextError,
// naming the line, for anything that does not read.
std::unique_ptr<TKVBForm> ReadComponentText(std::string_view text);
