// Qt's own dialogs and menus speak Polish once the program loads Qt's translations; the
// program's own texts stay as they are.
#include "msgbox/PolishQtTranslations.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// Queried after every Polish catalogue: what reaches it is a text that none of them translates.
class UntranslatedTexts : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (source &&
            QString::fromUtf8(source).contains(QRegularExpression(QStringLiteral("[A-Za-z]{2}"))))
            seen << QStringLiteral("%1: %2").arg(QLatin1String(context), QString::fromUtf8(source));
        return {};
    }
    mutable QStringList seen;
};

// Every text the window shows: captions, titles, tabs and tool tips.
QStringList ShownTexts(const QWidget& window) {
    QStringList texts;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            texts << button->text();
        else if (const auto* label = qobject_cast<const QLabel*>(widget))
            texts << label->text();
        else if (const auto* group = qobject_cast<const QGroupBox*>(widget))
            texts << group->title();
        else if (const auto* tabs = qobject_cast<const QTabWidget*>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
        texts << widget->toolTip();
    }
    texts.removeAll(QString());
    return texts;
}

} // namespace

class TestPolishQtTranslations : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QCoreApplication::installTranslator(&untranslated_);
        QVERIFY(InstallPolishQtTranslations());
    }

    // Qt's catalogue lacks the texts of the page list and of double-sided printing; the
    // program brings them, so no English text is left in the dialog.
    void printDialogIsWhollyPolish() {
        QPrinter printer(QPrinter::HighResolution);
        QPrintDialog dialog(&printer);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
        dialog.setMinMax(1, 3);
        untranslated_.seen.clear();
        QStringList shown;
        QTimer::singleShot(0, &dialog, [&] {
            shown = ShownTexts(dialog);
            dialog.reject();
        });
        dialog.exec();
        QVERIFY2(untranslated_.seen.isEmpty(), qPrintable(untranslated_.seen.join(u'|')));
        QVERIFY2(shown.contains(QStringLiteral("Strony")), qPrintable(shown.join(u'|')));
        QVERIFY(shown.contains(QStringLiteral("Druk dwustronny")));
        for (const char* english : {"Pages", "Double Sided Printing", "Off", "Long side binding"})
            QVERIFY2(!shown.contains(QLatin1String(english)), english);
    }

    void standardButtonsAndTextMenusArePolish() {
        QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                 QDialogButtonBox::Save);
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Anuluj"));
        QCOMPARE(buttons.button(QDialogButtonBox::Save)->text(), QStringLiteral("Zachowaj"));

        QLineEdit edit(QStringLiteral("1234,50"));
        const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
        QStringList items;
        for (const QAction* action : menu->actions())
            items << action->text().section(QLatin1Char('\t'), 0, 0);
        QCOMPARE(items, QStringList({"&Cofnij", "&Przywróć", "", "W&ytnij", "S&kopiuj", "&Wklej",
                                     "Usuń", "", "Zaznacz wszystko"}));
    }

private:
    UntranslatedTexts untranslated_;
};

QTEST_MAIN(TestPolishQtTranslations)
#include "TestPolishQtTranslations.moc"
