#include "formengine/TKVBEdit.h"

#include "fields/FieldHelpers.h"
#include "text/NumberText.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <charconv>

namespace {

constexpr QChar kBackspace = u'\b';
constexpr QChar kEnter = u'\r';
constexpr QChar kEscape = u'\x1b';
constexpr QChar kDecimalComma = u',';
constexpr QChar kDateSeparator = u'-';
constexpr int kDateLength = 10;

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Keys that reach the filter as typed characters; the rest (arrows, Delete ...) edit as usual.
bool isCharacterKey(QChar c) {
    return c.isPrint() || c == kBackspace || c == kEnter || c == kEscape;
}

bool readsAsNumber(const QString& text) {
    return ParseNumber(text.trimmed().toStdString()).has_value();
}

long double numberOf(const QString& text) {
    return TextToNumber(text.toStdString(), 0);
}

// A number typed with more digits after the decimal comma than the box keeps.
bool hasMoreDecimals(const QString& text, int decimals) {
    const qsizetype comma = text.indexOf(kDecimalComma);
    if (comma < 0 || !readsAsNumber(text))
        return false;
    int digits = 0;
    for (qsizetype i = comma + 1; i < text.size() && isDigit(text[i]); ++i)
        ++digits;
    return digits > decimals;
}

// Positions of "dd-mm-yyyy": the tens of day and month take 0 to 3, the separators only
// themselves, every other position a digit; nothing goes beyond ten characters.
bool dateAdmits(int position, QChar key) {
    switch (position) {
    case 0:
    case 3:
        return key >= u'0' && key <= u'3';
    case 2:
    case 5:
        return key == kDateSeparator;
    default:
        return position < kDateLength && isDigit(key);
    }
}

// The whole number a text spells exactly, 0 for anything else ("12,00", out of range).
int wholeNumber(const std::string& text) {
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size())
        return 0;
    return value;
}

} // namespace

TKVBEdit::TKVBEdit(QWidget* parent)
    : QLineEdit(parent) {
    applyColor(colorOnNotFocus_);
    // Dropped text would bypass the key filter.
    setAcceptDrops(false);
    connect(this, &QLineEdit::textChanged, this, [this] {
        updateValue();
        emit changed();
    });
}

void TKVBEdit::setEditType(TEditTypes type) {
    editType_ = type;
    updateValue();
}

void TKVBEdit::setEditPrecision(int decimals) {
    editPrecision_ = decimals;
    updateValue();
}

void TKVBEdit::setColorOnFocus(const QColor& color) {
    colorOnFocus_ = color;
    if (inside_)
        applyColor(color);
}

void TKVBEdit::setColorOnNotFocus(const QColor& color) {
    colorOnNotFocus_ = color;
    if (!inside_)
        applyColor(color);
}

bool TKVBEdit::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            const bool shift =
                key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
            const QPointer<TKVBEdit> alive(this);
            emit keyDownTab(shift);
            if (alive && hasFocus())
                focusNextInParent(!shift);
            return true;
        }
    }
    return QLineEdit::event(event);
}

void TKVBEdit::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        pasteTyped(QClipboard::Clipboard);
        return;
    }
    const QString typed = event->text();
    if (typed.size() != 1 || !isCharacterKey(typed.front())) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QChar key = typed.front();
    if (key == keyByTab_) {
        focusNextInParent(true);
    } else if (key == kEscape) {
        // Escape never reaches the window.
        setText(originalText_);
        emit cancelled();
    } else if (key == kBackspace || key == kEnter) {
        QLineEdit::keyPressEvent(event);
    } else if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        event->ignore();
    } else {
        typeKey(key);
    }
}

int TKVBEdit::caretStart() const {
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

void TKVBEdit::typeKey(QChar key) {
    const auto typing = admit(key, text(), caretStart(), selectedText().size());
    if (!typing)
        return;
    setSelection(typing->position, typing->replaced);
    insert(QString(typing->character));
}

// A paste goes in only when the same characters could have been typed one by one; a text that
// the keys would have changed half-way (a thousands separator, letters in an amount) is refused
// whole rather than stored as another number.
void TKVBEdit::pasteTyped(QClipboard::Mode mode) {
    const QString pasted = QGuiApplication::clipboard()->text(mode).trimmed();
    if (pasted.isEmpty())
        return;
    QString result = text();
    int start = caretStart();
    int selected = selectedText().size();
    for (const QChar key : pasted) {
        const auto typing = key.isPrint() ? admit(key, result, start, selected) : std::nullopt;
        if (!typing)
            return;
        result.replace(typing->position, typing->replaced, typing->character);
        start = typing->position + 1;
        selected = 0;
    }
    selectAll();
    insert(result);
    setCursorPosition(start);
}

std::optional<TKVBEdit::Typing> TKVBEdit::admit(QChar key, const QString& text, int start,
                                                int selected) const {
    const TEditTypes type = typeForKey(key, text);
    if (type != TEditTypes::kvbString && key == u' ')
        return std::nullopt;
    auto typing = admitByType(type, key, text, start, selected);
    if (typing && upperCase_)
        typing->character = typing->character.toUpper();
    return typing;
}

// A float-or-string editor decides for every key whether it is typing a number or a text.
TEditTypes TKVBEdit::typeForKey(QChar key, const QString& text) const {
    if (editType_ != TEditTypes::kvbFloatORString)
        return editType_;
    TEditTypes type = readsAsNumber(text) ? TEditTypes::kvbFloatORString : TEditTypes::kvbString;
    if (!isDigit(key) && key != u',' && key != u'.')
        type = admitKey_.contains(key) ? TEditTypes::kvbFloat : TEditTypes::kvbString;
    if (text.contains(u' '))
        type = TEditTypes::kvbString;
    return type;
}

std::optional<TKVBEdit::Typing> TKVBEdit::admitByType(TEditTypes type, QChar key,
                                                      const QString& text, int start,
                                                      int selected) const {
    switch (type) {
    case TEditTypes::kvbString:
        return Typing{start, selected, firstUpp_ && text.isEmpty() ? key.toUpper() : key};
    case TEditTypes::kvbInteger:
        if (isDigit(key) || QStringLiteral("#$%'-").contains(key))
            return Typing{start, selected, key};
        return std::nullopt;
    case TEditTypes::kvbFloat:
    case TEditTypes::kvbFloatMinus:
        if (const auto c =
                admitFloat(type == TEditTypes::kvbFloatMinus, key, text, start, selected))
            return Typing{start, selected, *c};
        return std::nullopt;
    case TEditTypes::kvbFloatORString:
    case TEditTypes::kvbFloatANDNull:
        return Typing{start, selected, key};
    case TEditTypes::kvbDate:
        return admitDate(key, text, start);
    }
    return std::nullopt;
}

// The decimal comma is looked for in the text that the key leaves standing, so typing ",5" over
// a selected "0,00" gives 0,5.
std::optional<QChar> TKVBEdit::admitFloat(bool minusAtStart, QChar key, const QString& text,
                                          int start, int selected) const {
    const bool wholeSelected = selected == text.size();
    if (minusAtStart && key == u'-') {
        if (!wholeSelected && (start != 0 || text.startsWith(u'-')))
            return std::nullopt;
        return key;
    }
    if (isDigit(key) || admitKey_.contains(key))
        return key;
    if (key == u',' || key == u'.') {
        const QString kept = QString(text).remove(start, selected);
        if (kept.contains(u',') || kept.contains(u'.'))
            return std::nullopt;
        return kDecimalComma;
    }
    return std::nullopt;
}

// Inside the date a key overwrites the character after the caret, stepping over a separator.
std::optional<TKVBEdit::Typing> TKVBEdit::admitDate(QChar key, const QString& text,
                                                    int start) const {
    int position = start;
    if ((position == 2 || position == 5) && position < text.size() &&
        text[position] == kDateSeparator)
        ++position;
    if (!dateAdmits(position, key))
        return std::nullopt;
    return Typing{position, position < text.size() ? 1 : 0, key};
}

void TKVBEdit::focusInEvent(QFocusEvent* event) {
    if (inside_) {
        // Back from a menu or another window: the edit goes on.
        QLineEdit::focusInEvent(event);
        return;
    }
    inside_ = true;
    enter();
    QLineEdit::focusInEvent(event);
    // Entered from the keyboard or by the program the text is selected, so typing replaces it;
    // a click places the caret.
    if (event->reason() != Qt::MouseFocusReason)
        selectAll();
    emit entered();
}

void TKVBEdit::focusOutEvent(QFocusEvent* event) {
    const bool away =
        event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
    if (!inside_ || away) {
        QLineEdit::focusOutEvent(event);
        return;
    }
    inside_ = false;
    leave();
    QLineEdit::focusOutEvent(event);
    emit exited();
}

// Hidden while its window was inactive, the editor is left all the same.
void TKVBEdit::hideEvent(QHideEvent* event) {
    QLineEdit::hideEvent(event);
    if (!inside_ || event->spontaneous())
        return;
    inside_ = false;
    leave();
    emit exited();
}

void TKVBEdit::mouseReleaseEvent(QMouseEvent* event) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection()) {
        deselect();
        pasteTyped(QClipboard::Selection);
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    if (autoSelectAll_ && !clickedSinceEnter_ && !hasSelectedText())
        selectAll();
    clickedSinceEnter_ = true;
    emit clicked();
}

// The edit menu in Polish, its paste going through the key filter like Ctrl+V.
void TKVBEdit::contextMenuEvent(QContextMenuEvent* event) {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const bool editable = !isReadOnly();
    const auto add = [&](const QString& caption, bool enabled, auto action) {
        menu->addAction(caption, this, action)->setEnabled(enabled);
    };
    add(QStringLiteral("&Cofnij"), editable && isUndoAvailable(), &QLineEdit::undo);
    menu->addSeparator();
    add(QStringLiteral("&Wytnij"), editable && hasSelectedText(), &QLineEdit::cut);
    add(QStringLiteral("&Kopiuj"), hasSelectedText(), &QLineEdit::copy);
    add(QStringLiteral("&Wklej"), editable && !QGuiApplication::clipboard()->text().isEmpty(),
        [this] { pasteTyped(QClipboard::Clipboard); });
    add(QStringLiteral("&Usuń"), editable && hasSelectedText(), &QLineEdit::del);
    menu->addSeparator();
    add(QStringLiteral("Zaznacz &wszystko"), !text().isEmpty(), &QLineEdit::selectAll);
    menu->popup(event->globalPos());
}

void TKVBEdit::enter() {
    const QString trimmed = text().trimmed();
    if (trimmed != text())
        setText(trimmed);
    originalText_ = trimmed;
    applyAlign(enterAlign_);
    applyColor(colorOnFocus_);
}

void TKVBEdit::leave() {
    clickedSinceEnter_ = false;
    applyColor(colorOnNotFocus_);
    applyAlign(exitAlign_);
    const QString text = normalised(this->text());
    if (text != this->text())
        setText(text);
    updateValue();
}

// The text as the editor leaves it: trimmed; for the number types a minus typed after the
// number put in front ("12-" is -12); amounts with their decimals, an unreadable or empty text
// counting as 0 (a float-and-null editor leaves an empty text empty), and a text with more
// decimals than that left as it stands.
QString TKVBEdit::normalised(QString text) const {
    text = text.trimmed();
    if (editType_ == TEditTypes::kvbString || editType_ == TEditTypes::kvbDate)
        return text;
    const qsizetype minus = text.indexOf(u'-');
    if (minus > 0) {
        text.remove(minus, 1);
        text.prepend(u'-');
    }
    const bool amount = editType_ == TEditTypes::kvbFloat ||
                        editType_ == TEditTypes::kvbFloatMinus ||
                        (editType_ == TEditTypes::kvbFloatANDNull && !text.isEmpty());
    if (amount && editPrecision_ > 0 && !hasMoreDecimals(text, editPrecision_))
        text = QString::fromStdString(FormatFixed(numberOf(text), editPrecision_));
    return text;
}

// The value at the editor's decimals: "1,235" in an amount editor is 1,24.
void TKVBEdit::updateValue() {
    if (editType_ == TEditTypes::kvbString || editType_ == TEditTypes::kvbDate)
        return;
    const std::string rounded = FormatFixed(numberOf(text()), editPrecision_);
    if (editType_ == TEditTypes::kvbInteger)
        valueInteger_ = wholeNumber(rounded);
    else
        valueFloat_ = TextToNumber(rounded, 0);
}

void TKVBEdit::applyAlign(TEditAlign align) {
    switch (align) {
    case TEditAlign::kvbAlignRight:
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        break;
    case TEditAlign::kvbAlignLeft:
        setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        break;
    case TEditAlign::kvbAlignCenter:
        setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        break;
    case TEditAlign::kvbAlignNone:
        break;
    }
}

void TKVBEdit::applyColor(const QColor& color) {
    QPalette colors = palette();
    colors.setColor(QPalette::Base, color);
    setPalette(colors);
}

// Tab moves among the controls of the editor's parent only: on a sheet where the editor is the
// only control the focus stays, and the page's Tab handler alone decides what comes next.
void TKVBEdit::focusNextInParent(bool forward) {
    const QWidget* area = parentWidget();
    if (!area)
        return;
    for (QWidget* w = forward ? nextInFocusChain() : previousInFocusChain(); w && w != this;
         w = forward ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (area->isAncestorOf(w) && w->isVisible() && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}
