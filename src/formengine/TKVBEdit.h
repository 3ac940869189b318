#pragma once

#include <QClipboard>
#include <QColor>
#include <QLineEdit>
#include <optional>

// The value type of the editor: which keys it takes and how it leaves its text.
enum class TEditTypes {
    kvbString,
    kvbInteger,
    kvbFloat,
    kvbFloatMinus,
    kvbFloatORString,
    kvbFloatANDNull,
    kvbDate
};

// The alignment the editor takes when it gets or loses the focus; kvbAlignNone keeps it.
enum class TEditAlign { kvbAlignRight, kvbAlignLeft, kvbAlignCenter, kvbAlignNone };

// The single-line editor that a page lays over the field being edited. It filters the keys
// typed by its value type, normalises its text when it is left (a trailing minus moved to the
// front, amounts formatted with their decimals), keeps the typed value as a number, and changes
// colour and alignment with the focus.
//
// Its own handling always runs before its signals: a receiver of exited() sees the normalised
// text. Escape gives the box back the text it had when it was entered and reports cancelled();
// the owner ends the edit without storing anything. A Tab key-down is reported by keyDownTab()
// before the focus moves; the focus then moves only among the controls of the editor's parent,
// so an editor that is the only control on its sheet keeps the focus and the page decides where
// Tab leads.
class TKVBEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TKVBEdit(QWidget* parent = nullptr);

    TEditTypes editType() const { return editType_; }
    void setEditType(TEditTypes type);
    // Decimals of the float types.
    int editPrecision() const { return editPrecision_; }
    void setEditPrecision(int decimals);

    // The value of the text, kept in step with it; 0 for a text that is not a number.
    int valueInteger() const { return valueInteger_; }
    long double valueFloat() const { return valueFloat_; }

    // Characters that the float types take besides digits and the decimal comma.
    QString admitKey() const { return admitKey_; }
    void setAdmitKey(const QString& keys) { admitKey_ = keys; }
    // The character that moves the focus to the next control; Tab unless changed.
    QChar keyByTab() const { return keyByTab_; }
    void setKeyByTab(QChar key) { keyByTab_ = key; }

    QColor colorOnFocus() const { return colorOnFocus_; }
    void setColorOnFocus(const QColor& color);
    QColor colorOnNotFocus() const { return colorOnNotFocus_; }
    void setColorOnNotFocus(const QColor& color);
    TEditAlign enterAlign() const { return enterAlign_; }
    void setEnterAlign(TEditAlign align) { enterAlign_ = align; }
    TEditAlign exitAlign() const { return exitAlign_; }
    void setExitAlign(TEditAlign align) { exitAlign_ = align; }

    // String editor: the first character typed into an empty box becomes upper case.
    bool firstUpp() const { return firstUpp_; }
    void setFirstUpp(bool on) { firstUpp_ = on; }
    // The first click after the editor was entered selects the whole text.
    bool autoSelectAll() const { return autoSelectAll_; }
    void setAutoSelectAll(bool on) { autoSelectAll_ = on; }
    // Every character typed becomes upper case.
    bool upperCase() const { return upperCase_; }
    void setUpperCase(bool on) { upperCase_ = on; }

    // The text as leaving the editor will make it (5 -> 5,00 for amounts, "12-" -> -12). An
    // amount typed with more decimals than the box has stays as typed, for its owner to refuse:
    // it is never rounded to another amount.
    QString normalisedText() const { return normalised(text()); }

signals:
    void entered();
    void exited();
    void clicked();
    void changed();
    void keyDownTab(bool shift);
    void cancelled();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // What an admitted character does: it replaces `replaced` characters at `position`.
    struct Typing {
        int position;
        int replaced;
        QChar character;
    };

    std::optional<Typing> admit(QChar key, const QString& text, int start, int selected) const;
    std::optional<Typing> admitByType(TEditTypes type, QChar key, const QString& text, int start,
                                      int selected) const;
    std::optional<QChar> admitFloat(bool minusAtStart, QChar key, const QString& text, int start,
                                    int selected) const;
    std::optional<Typing> admitDate(QChar key, const QString& text, int start) const;
    TEditTypes typeForKey(QChar key, const QString& text) const;

    int caretStart() const;
    void typeKey(QChar key);
    void pasteTyped(QClipboard::Mode mode);
    void enter();
    void leave();
    QString normalised(QString text) const;
    void updateValue();
    void applyAlign(TEditAlign align);
    void applyColor(const QColor& color);
    void focusNextInParent(bool forward);

    TEditTypes editType_ = TEditTypes::kvbString;
    int editPrecision_ = 2;
    int valueInteger_ = 0;
    long double valueFloat_ = 0;
    QString admitKey_;
    QChar keyByTab_ = QLatin1Char('\t');
    QColor colorOnFocus_ = Qt::white;
    QColor colorOnNotFocus_ = QColor(192, 192, 192);
    TEditAlign enterAlign_ = TEditAlign::kvbAlignNone;
    TEditAlign exitAlign_ = TEditAlign::kvbAlignNone;
    bool firstUpp_ = false;
    bool autoSelectAll_ = false;
    bool upperCase_ = false;
    bool inside_ = false;
    bool clickedSinceEnter_ = false;
    QString originalText_; // the text when entered, which Escape gives back
};
