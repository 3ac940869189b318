#include "cli/RenderPage.h"

#include "catalogue/PageCatalogue.h"
#include "formengine/OutputFile.h"
#include "formengine/ReportFile.h"
#include "formengine/ReportOutput.h"
#include "formengine/TKVBEditField.h"
#include "formengine/TPages.h"
#include "pages/PageDescriptions.h"
#include "store/SetFiles.h"
#include "store/Store.h"
#include "text/TextForms.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>

#include <algorithm>
#include <cctype>
#include <optional>
#include <ostream>

namespace {

constexpr int kSuccess = 0;
constexpr int kFailure = 1;
constexpr int kUsageError = 2;

constexpr int kMinDpi = 24;
constexpr int kMaxDpi = 600; // an A4 page of 4961 × 7016 pixels

struct RenderRequest {
    std::string page;
    std::string out;
    std::string setFile;
    std::string section;
    int dpi = 96;
};

std::optional<int> WholeNumber(const std::string& text) {
    if (text.empty() || text.size() > 4 ||
        !std::ranges::all_of(text, [](unsigned char c) { return std::isdigit(c); }))
        return std::nullopt;
    return std::stoi(text);
}

// Reads the arguments; on a usage error says what was wrong and gives nothing.
std::optional<RenderRequest> ReadRequest(const std::vector<std::string>& args, std::ostream& err) {
    if (args.size() < 2) {
        err << "Podaj stronę i plik PNG.\n";
        return std::nullopt;
    }
    RenderRequest request;
    request.page = args[0];
    request.out = args[1];
    for (std::size_t i = 2; i < args.size(); i += 2) {
        const std::string& option = args[i];
        if (i + 1 == args.size() ||
            (option != "--set" && option != "--section" && option != "--dpi")) {
            err << "Nieznana lub niepełna opcja: " << option << '\n';
            return std::nullopt;
        }
        const std::string& value = args[i + 1];
        if (option == "--set") {
            request.setFile = value;
        } else if (option == "--section") {
            request.section = value;
        } else {
            const auto dpi = WholeNumber(value);
            if (!dpi || *dpi < kMinDpi || *dpi > kMaxDpi) {
                err << "Rozdzielczość musi być liczbą od " << kMinDpi << " do " << kMaxDpi << ".\n";
                return std::nullopt;
            }
            request.dpi = *dpi;
        }
    }
    if (!request.section.empty() && request.setFile.empty()) {
        err << "Opcja --section wymaga opcji --set.\n";
        return std::nullopt;
    }
    return request;
}

// What the print copy of the page receives: every field's value from the section, as the page
// loads it, or the field's clear value.
void FillValues(TKVBReport& report, const RenderRequest& request) {
    SetFieldsTransparent(report, true);
    for (const TKVBEditField* field : report.Owner().ComponentsOf<TKVBEditField>()) {
        std::string value = field->ClearValue;
        if (!request.setFile.empty())
            value = Store::instance().readKey(request.setFile, request.section,
                                              UpperAscii(field->Name()), field->ClearValue);
        SetFieldValue(report, field->Name(), value);
    }
}

// The page picture as the preview prints it, at the resolution asked for.
QImage Rendered(TKVBReport& report, int dpi) {
    TPages pages;
    PrepareReport(report, pages, PrepareMode::Alone);
    const TDrawMetaFile& picture = pages.at(0);
    const double scale = dpi / 96.0;
    QImage image(int(picture.width() * scale), int(picture.height() * scale), QImage::Format_RGB32);
    image.fill(Qt::white);
    const int dotsPerMeter = int(dpi / 0.0254 + 0.5);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    picture.play(painter, QRectF(0, 0, image.width(), image.height()));
    return image;
}

int Render(const RenderRequest& request, std::ostream& err) {
    const std::string_view text = PageDescriptionText(request.page);
    if (text.empty()) {
        err << (FindPage(request.page) ? "Strona " + request.page + " nie jest jeszcze narysowana."
                                       : "Nieznana strona: " + request.page)
            << '\n';
        return kFailure;
    }
    if (const QString refused = WhyOutputRefused(QString::fromStdString(request.out));
        !refused.isEmpty()) {
        err << refused.toStdString() << '\n';
        return kFailure;
    }
    if (!request.setFile.empty()) {
        if (const std::string problem = SetFileProblem(request.setFile); !problem.empty()) {
            err << problem << '\n';
            return kFailure;
        }
        if (!Store::instance().sectionExists(request.setFile, request.section)) {
            err << "W zestawie " << request.setFile << " nie ma formularza " << request.section
                << ".\n";
            return kFailure;
        }
    }
    const PageDescription description = ReadPageDescription(text);
    const auto reports = description.page->ComponentsOf<TKVBReport>();
    if (reports.empty()) {
        err << "Opis strony " << request.page << " nie ma raportu.\n";
        return kFailure;
    }
    FillValues(*reports.front(), request);

    // The page is drawn without a display; fonts come from fontconfig all the same.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "velcli";
    char* argv[] = {name, nullptr};
    QGuiApplication application(argc, argv);
    const QImage image = Rendered(*reports.front(), request.dpi);
    QSaveFile file(QString::fromStdString(request.out));
    if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
        err << "Nie można zapisać pliku " << request.out << ".\n";
        return kFailure;
    }
    return kSuccess;
}

} // namespace

int RenderPage(const std::vector<std::string>& args, std::ostream& err) {
    std::optional<RenderRequest> request = ReadRequest(args, err);
    if (!request)
        return kUsageError;
    const PageInfo* info = FindPage(request->page);
    if (info && !request->setFile.empty() && request->section.empty())
        request->section = request->page == info->pageName() || request->page == info->className
                               ? info->firstPageName()
                               : request->page; // PITMa_M: the spouse's own section
    return Render(*request, err);
}
