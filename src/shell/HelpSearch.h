#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// The help's search by the words' stems: "ulgi", "ulgę" and "ulga" all find a topic that speaks
// of "ulgi", "małżonka" finds "małżonków". The stems come from Hunspell's Polish dictionary; a
// word it does not know (PDF, NIP) stands for itself. Letters are compared in lower case and
// without Polish diacritics, so "skladki" still finds "Składki".
class HelpSearch {
public:
    // The terms of a topic's text: every word, folded, and its folded stems.
    static QSet<QString> termsOf(const QString& text);
    // The words typed, each as its alternatives: its stems, itself and the words people use for
    // the same thing ("zwrot" and "nadpłata"; "jeden procent" and "1%"; "termin" and the months
    // of the deadlines).
    static QList<QStringList> queryOf(const QString& words);
    // Every word typed is among the topic's terms, or, typed in part, within its text.
    static bool matches(const QSet<QString>& terms, const QString& foldedText,
                        const QList<QStringList>& query);
    // The text in which a word typed in part is looked for: folded, "1 %" as "1%".
    static QString searchText(const QString& text);
    // Lower case without Polish diacritics.
    static QString folded(const QString& text);
};
