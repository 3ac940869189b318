#pragma once

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstring>

// The Polish texts that Qt's own catalogue (qtbase_pl of Qt 6.4) lacks: the print dialog's list
// of pages, double-sided printing and the messages about them came with Qt 6 and were never
// translated, so the dialog showed "Pages" among Polish labels; the file dialog's kinds of
// entries likewise.
class PolishTextsMissingFromQt : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                      int /*n*/) const override {
        static const struct {
            const char* context;
            const char* source;
            const char* polish;
        } texts[] = {
            {"QPrintSettingsOutput", "Pages", "Strony"},
            {"QPrintSettingsOutput",
             "Specify pages or ranges separated by commas. Ranges are specified by two numbers "
             "separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
             "Podaj strony lub zakresy stron rozdzielone przecinkami. Zakres to dwie liczby "
             "rozdzielone łącznikiem, np. 3,5-7,9 drukuje strony 3, 5, 6, 7 i 9."},
            {"QPrintSettingsOutput", "Double Sided Printing", "Druk dwustronny"},
            {"QPrintSettingsOutput", "Off", "Wyłączony"},
            {"QPrintSettingsOutput", "Long side binding", "Łączenie wzdłuż dłuższej krawędzi"},
            {"QPrintSettingsOutput", "Short side binding", "Łączenie wzdłuż krótszej krawędzi"},
            {"QPrintDialog", "Invalid Pages Definition", "Błędny wybór stron"},
            {"QPrintDialog",
             "%1 does not follow the correct syntax. Please use ',' to separate ranges and "
             "pages, '-' to define ranges and make sure ranges do not intersect with each other.",
             "Nie można odczytać wyboru stron %1. Strony i zakresy rozdziela się przecinkiem, "
             "zakres zapisuje się z łącznikiem (3-5), a zakresy nie mogą na siebie zachodzić."},
            {"QPrintDialog", "Duplex Settings Conflicts",
             "Sprzeczne ustawienia druku dwustronnego"},
            {"QPrintDialog", "There are conflicts in duplex settings. Do you want to fix them?",
             "Ustawienia druku dwustronnego są sprzeczne. Czy chcesz je poprawić?"},
            {"QPrintPropertiesDialog", "Advanced", "Zaawansowane"},
            {"QAbstractFileIconProvider", "Drive", "Napęd"},
            {"QAbstractFileIconProvider", "Folder", "Folder"}, // the same word in Polish
        };
        if (!context || !source)
            return {};
        for (const auto& text : texts)
            if (std::strcmp(context, text.context) == 0 && std::strcmp(source, text.source) == 0)
                return QString::fromUtf8(text.polish);
        return {};
    }
};

// Qt's own Polish texts, from the translations installed with Qt (Debian's
// qt6-translations-l10n), completed by PolishTextsMissingFromQt: the standard buttons, the print,
// page set-up, file and colour dialogs and the context menus of text boxes. The program's own
// texts are Polish already. Kept in the header so that velupd, which does not use the message
// boxes, loads them the same way.
inline bool InstallPolishQtTranslations() {
    QCoreApplication::installTranslator(new PolishTextsMissingFromQt(QCoreApplication::instance()));
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_pl"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
