// Qt's own dialogs and menus speak Polish once the program loads Qt's translations; the
// program's own texts stay as they are.
#include "msgbox/PolishQtTranslations.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include <memory>

class TestPolishQtTranslations : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(InstallPolishQtTranslations()); }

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
};

QTEST_MAIN(TestPolishQtTranslations)
#include "TestPolishQtTranslations.moc"
