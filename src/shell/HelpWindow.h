#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;

// The program's help: topics by name ("PIT-37", "PIT-37/czesc-C"), each an HTML resource, shown
// in one window with the contents per form and a search box. The window is a top-level window
// of its own, so the help stays usable while the start dialog waits for an answer, and it does
// not keep the program running once the main window has closed.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // The help window, created at the first use.
    static HelpWindow* instance();
    // Shows the topic; an unknown topic shows the first topic of the contents.
    static void showTopic(const QString& topic);
    // Opens an address of the online-help markers: "pomoc:<topic>" in the help window, an http or
    // https address in the user's browser; anything else is not opened.
    static void openAddress(const QString& address);
    // "pomoc:PIT-37/czesc-C" gives "PIT-37/czesc-C"; an address of no help topic gives "".
    static QString topicOfAddress(const QString& address);
    // The topic's HTML, empty when there is none.
    static QString topicText(const QString& topic);
    // The topic's title, its first heading.
    static QString topicTitle(const QString& topic);
    // Every topic of the contents, in its order.
    static QStringList contentsTopics();

    QString currentTopic() const { return current_; }
    QTreeWidget* contents() const { return contents_; }
    QLineEdit* searchBox() const { return search_; }
    QTextBrowser* browser() const { return browser_; }
    // The topics the search box finds now, in the contents' order; all of them while it is empty.
    QStringList foundTopics() const;

private:
    explicit HelpWindow(QWidget* parent = nullptr);
    void buildContents();
    void display(const QString& topic);
    void search(const QString& words);
    bool matches(const QTreeWidgetItem* item, const QList<QStringList>& query) const;
    void openFirstFound();

    QTreeWidget* contents_;
    QLineEdit* search_;
    QLabel* found_;
    QTextBrowser* browser_;
    QString current_;
    QHash<QString, QSet<QString>> terms_; // the stems of each topic's words
};
