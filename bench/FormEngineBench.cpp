// Rendering the sheets of a whole return: 36 synthetic A4 pages as dense as the forms (about
// 120 labels, 70 frames, boxes and rules and 40 filled fields each), into page pictures for
// the preview and from there into a PDF file.
#include "PageTestSupport.h"
#include "TempFolder.h"
#include "formengine/PdfExport.h"
#include "formengine/ReportOutput.h"
#include "formengine/TKVBBand.h"
#include "formengine/TKVBEditField.h"
#include "formengine/TKVBForm.h"
#include "formengine/TKVBReport.h"
#include "formengine/TKVBShape.h"
#include "formengine/TPages.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdlib>

#include <memory>
#include <vector>

namespace {

constexpr int kPages = 36;
constexpr int kLabels = 120;
constexpr int kShapes = 70;
constexpr int kFields = 40;

TKVBFont ArialFont(int height, bool bold) {
    TKVBFont font;
    font.Name = "Arial";
    font.Height = -height;
    font.Style.fsBold = bold;
    return font;
}

// A sheet laid out in rows like the forms: captions and grey boxes, frames around positions,
// amounts right-aligned in bold.
std::unique_ptr<TKVBForm> SyntheticPage(int number) {
    auto form = std::make_unique<TKVBForm>("Page" + std::to_string(number) + "bak", "TForm");
    form->Font = ArialFont(11, false);
    auto& band = AddBand(*form, "Band1", TKVBBandType::kvb_Detail, 0, 1164);
    for (int i = 0; i < kShapes; ++i) {
        auto& shape =
            AddControl<TKVBShape>(*form, band, "Shape" + std::to_string(i), 10 + (i % 2) * 390,
                                  20 + (i / 2) * 31, 380, i % 5 == 4 ? 1 : 29);
        if (i % 3 == 0)
            shape.Brush.Color = RGBColor(215, 215, 215);
    }
    const int fonts[] = {9, 9, 11, 16, 8, 13};
    for (int i = 0; i < kLabels; ++i) {
        auto& label = AddControl<TKVBLabel>(*form, band, "Label" + std::to_string(i),
                                            14 + (i % 4) * 195, 22 + (i / 4) * 36, 180, 14);
        label.Caption = std::to_string(i + 1) + ". Przychód z pozarolniczej działalności";
        label.setFont(ArialFont(fonts[i % 6], i % 2 == 0));
        label.Alignment = i % 7 == 0 ? TAlignment::taCenter : TAlignment::taLeftJustify;
        label.AutoSize = i % 3 != 0;
        label.WordWrap = i % 10 == 0;
    }
    for (int i = 0; i < kFields; ++i) {
        auto& field = AddControl<TKVBEditField>(*form, band, "p" + std::to_string(i + 1),
                                                236 + (i % 2) * 300, 40 + (i / 2) * 55, 200, 19);
        field.AutoSize = false;
        field.Alignment = TAlignment::taRightJustify;
        field.setFont(ArialFont(16, true));
        field.NoValue = "0,00";
        field.AddValue(std::to_string(1000 + 37 * i) + ",45");
    }
    auto& report = form->Add<TKVBReport>("Report1");
    report.ReportTitle = "Strona " + std::to_string(number);
    return form;
}

std::vector<std::unique_ptr<TKVBForm>> SyntheticReturn() {
    std::vector<std::unique_ptr<TKVBForm>> pages;
    for (int i = 1; i <= kPages; ++i)
        pages.push_back(SyntheticPage(i));
    return pages;
}

void PrepareAll(const std::vector<std::unique_ptr<TKVBForm>>& forms, TPages& pages) {
    for (std::size_t i = 0; i < forms.size(); ++i) {
        const PrepareMode mode = i == 0                  ? PrepareMode::First
                                 : i + 1 == forms.size() ? PrepareMode::Last
                                                         : PrepareMode::Middle;
        PrepareReport(*forms[i]->ComponentsOf<TKVBReport>().front(), pages, mode);
    }
}

void BM_RenderPagesToPictures(benchmark::State& state) {
    const auto forms = SyntheticReturn();
    for (auto _ : state) {
        TPages pages;
        PrepareAll(forms, pages);
        benchmark::DoNotOptimize(pages.count());
    }
}
BENCHMARK(BM_RenderPagesToPictures)->Unit(benchmark::kMillisecond);

void BM_RenderPagesToPdf(benchmark::State& state) {
    const auto forms = SyntheticReturn();
    TempFolder folder;
    const QString path = QString::fromStdString(folder.file("zeznanie.pdf"));
    for (auto _ : state) {
        TPages pages;
        PrepareAll(forms, pages);
        QString error;
        if (!WritePagesToPdf(pages, path, QStringLiteral("PIT-37"), error))
            state.SkipWithError(error.toStdString().c_str());
    }
}
BENCHMARK(BM_RenderPagesToPdf)->Unit(benchmark::kMillisecond);

// A page turned in the preview: one picture drawn at 75 per cent.
void BM_DrawPagePictureAt75(benchmark::State& state) {
    const auto forms = SyntheticReturn();
    TPages pages;
    PrepareAll(forms, pages);
    const TDrawMetaFile& picture = pages.at(0);
    QImage screen(595, 842, QImage::Format_RGB32);
    for (auto _ : state) {
        screen.fill(Qt::white);
        QPainter painter(&screen);
        picture.play(painter, QRectF(screen.rect()));
    }
    if (state.thread_index() == 0 && std::getenv("VELBENCH_SAVE_PAGE"))
        screen.save(QString::fromLocal8Bit(std::getenv("VELBENCH_SAVE_PAGE")));
}
BENCHMARK(BM_DrawPagePictureAt75)->Unit(benchmark::kMillisecond);

} // namespace
