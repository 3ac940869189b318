#pragma once

#include "printing/PrintPlan.h"

#include <memory>
#include <optional>

class TKVBForm;
class TKVBReport;

// A printable copy of one page filled from its section: the page as it lies on the sheet, without
// the editor, the event links and the editability of its fields, every field a plain field that
// prints the page's value.
struct PageReport {
    std::unique_ptr<TKVBForm> form;
    TKVBReport* report = nullptr;
};

// Nothing when the page is not drawn or its copy does not read back.
std::optional<PageReport> MakePageReport(const PrintedPage& page);
