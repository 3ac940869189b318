/*
 * Splits the text of a component description into names, integers, quoted texts and single signs,
 * each with its line number. The constructor first checks that the whole text is UTF-8, so the
 * scanning methods can copy bytes without checking them again. After that next() and peek() share
 * one token of lookahead on top of scan(), which picks a method by the first character.
 * binaryData() bypasses tokens and reads from the current position, so it must be called right
 * after the opening brace was taken with next(), with no token peeked. Malformed input throws
 * ComponentTextError.
 */
#include "formengine/ComponentTextLexer.h"

#include "formengine/ComponentError.h"

#include <cctype>
#include <string_view>

namespace {

bool IsNameStart(char c) {
    // The cast matters: std::isalpha is undefined for negative char values, which bytes from 0x80
    // up can be.
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}
bool IsNamePart(char c) {
    // The dot makes a dotted name a single token; scanNumber also uses this test to refuse digits
    // that run into a name.
    return IsNameStart(c) || std::isdigit(static_cast<unsigned char>(c)) || c == '.';
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

int DigitValue(char c, bool hex) {
    if (hex)
        return HexDigit(c);
    return std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : -1;
}

// Expects a code already checked for range and surrogates. Code 0x142 takes the two-byte branch:
// 0xC0 | 5 and 0x80 | 2 give the bytes C5 82.
void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3F));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

// The length of the UTF-8 sequence at the start of text, or 0 when it is not one.
std::size_t Utf8SequenceLength(std::string_view text) {
    // The text must not be empty; the constructor's loop condition ensures that.
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    // The smallest code that needs this many bytes. It rejects overlong forms: C0 80 decodes to 0,
    // which is below 0x80.
    char32_t minimum = 0;
    char32_t code = 0;
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, minimum = 0x80, code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, minimum = 0x800, code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, minimum = 0x10000, code = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        // Continuation bytes must have the form 10xxxxxx; each adds six bits to the code.
        if ((next & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (next & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < minimum || code > 0x10FFFF || surrogate ? 0 : length;
}

} // namespace

ComponentTextLexer::ComponentTextLexer(std::string_view text)
    : text_(text) {
    // The byte order mark is valid UTF-8 but would be refused by scan() as an unexpected
    // character, so it goes first. text_ is a view: the caller's text must outlive the lexer.
    if (text_.starts_with("\xEF\xBB\xBF"))
        text_.remove_prefix(3);
    // A separate counter for this pass; line_ has to stay at its start value for the scan that
    // follows.
    int line = 1;
    for (std::size_t i = 0; i < text_.size();) {
        const std::size_t length = Utf8SequenceLength(text_.substr(i));
        if (length == 0)
            throw ComponentTextError(line, "tekst nie jest zapisany w UTF-8");
        if (text_[i] == '\n')
            ++line;
        i += length;
    }
}

ComponentTextLexer::Token ComponentTextLexer::next() {
    if (peeked_) {
        peeked_ = false;
        return std::move(peekedToken_);
    }
    return scan();
}

// The reference points at the stored token, which the following next() moves from; take a copy to
// keep it longer.
const ComponentTextLexer::Token& ComponentTextLexer::peek() {
    if (!peeked_) {
        peekedToken_ = scan();
        peeked_ = true;
    }
    return peekedToken_;
}

void ComponentTextLexer::skipBlanks() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) {
        if (text_[pos_] == '\n')
            ++line_;
        ++pos_;
    }
}

ComponentTextLexer::Token ComponentTextLexer::scan() {
    skipBlanks();
    Token token;
    token.line = line_;
    // At the end of the text a default Token carrying just the line is returned, and again on
    // further calls.
    if (pos_ >= text_.size())
        return token;
    const char c = text_[pos_];
    if (IsNameStart(c)) {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && IsNamePart(text_[pos_]))
            ++pos_;
        token.kind = Kind::Name;
        token.text = std::string(text_.substr(start, pos_ - start));
        return token;
    }
    // A minus always starts a number, so "- 5" is refused, while "+" is a sign of its own.
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '$')
        return scanNumber();
    if (c == '\'' || c == '#')
        return scanText();
    if (std::string_view("=:[],{}+()").find(c) != std::string_view::npos) {
        ++pos_;
        token.kind = Kind::Sign;
        token.text = std::string(1, c);
        return token;
    }
    throw ComponentTextError(line_, "nieoczekiwany znak „" + std::string(1, c) + "”");
}

ComponentTextLexer::Token ComponentTextLexer::scanNumber() {
    Token token;
    token.kind = Kind::Integer;
    token.line = line_;
    const bool negative = text_[pos_] == '-';
    if (negative)
        ++pos_;
    const bool hex = pos_ < text_.size() && text_[pos_] == '$';
    if (hex)
        ++pos_;
    const int base = hex ? 16 : 10;
    int digits = 0;
    unsigned long long value = 0;
    while (pos_ < text_.size()) {
        const int digit = DigitValue(text_[pos_], hex);
        if (digit < 0)
            break;
        value = value * base + digit;
        // Checking after each digit keeps the 64-bit value from overflowing however long the
        // number is.
        if (value > 0xFFFFFFFFull)
            throw ComponentTextError(line_, "liczba poza zakresem");
        ++digits;
        ++pos_;
    }
    // Refuses a bare "-" or "$" as well as "12ab" and "1.5", since letters and the dot count as
    // name characters.
    if (digits == 0 || (pos_ < text_.size() && IsNamePart(text_[pos_])))
        throw ComponentTextError(line_, "niepoprawna liczba");
    // $FF000005 and the like are colours written as 32-bit patterns.
    const long long number = hex && value > 0x7FFFFFFF ? (long long)(std::int32_t(value)) : value;
    // $FF000005 has become -16777211 by now, while the decimal 4278190085 stays positive. The
    // minus applies last: -$10 gives -16.
    token.integer = negative ? -number : number;
    return token;
}

ComponentTextLexer::Token ComponentTextLexer::scanText() {
    Token token;
    token.kind = Kind::Text;
    token.line = line_;
    // Adjacent pieces join into one token: 'a'#10'b' is a, a line feed and b. A blank between
    // pieces ends the token.
    while (pos_ < text_.size() && (text_[pos_] == '\'' || text_[pos_] == '#')) {
        if (text_[pos_] == '#') {
            appendCharacterCode(token.text);
            continue;
        }
        ++pos_;
        for (;;) {
            // A quoted piece can't span lines, which is why line_ needs no counting here.
            if (pos_ >= text_.size() || text_[pos_] == '\n' || text_[pos_] == '\r')
                throw ComponentTextError(token.line, "niezamknięty tekst (brak apostrofu)");
            if (text_[pos_] == '\'') {
                // A doubled apostrophe stands for one character and must be tested before the
                // closing one: 'it''s' gives it's.
                if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '\'') {
                    token.text += '\'';
                    pos_ += 2;
                    continue;
                }
                ++pos_;
                break;
            }
            token.text += text_[pos_++];
        }
    }
    return token;
}

void ComponentTextLexer::appendCharacterCode(std::string& out) {
    ++pos_; // '#'
    const bool hex = pos_ < text_.size() && text_[pos_] == '$';
    if (hex)
        ++pos_;
    char32_t code = 0;
    int digits = 0;
    while (pos_ < text_.size()) {
        const int digit = DigitValue(text_[pos_], hex);
        if (digit < 0)
            break;
        code = code * (hex ? 16 : 10) + digit;
        // Leaving early prevents overflow; the code stays above the limit, so the check after the
        // loop refuses it.
        if (code > 0x10FFFF)
            break;
        ++digits;
        ++pos_;
    }
    if (digits == 0 || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        throw ComponentTextError(line_, "niepoprawny kod znaku po „#”");
    // #65 and #$41 both append A.
    AppendUtf8(out, code);
}

// Reads hex pairs up to and including the closing brace; data with no pairs gives an empty result.
std::string ComponentTextLexer::binaryData() {
    std::string bytes;
    for (;;) {
        skipBlanks();
        if (pos_ >= text_.size())
            throw ComponentTextError(line_, "niezamknięte dane (brak „}”)");
        if (text_[pos_] == '}') {
            ++pos_;
            return bytes;
        }
        const int high = HexDigit(text_[pos_]);
        // Both digits of a byte must be adjacent, though blanks and line breaks may separate
        // pairs: "4A 4B" gives two bytes, "4 A" is refused.
        const int low = pos_ + 1 < text_.size() ? HexDigit(text_[pos_ + 1]) : -1;
        if (high < 0 || low < 0)
            throw ComponentTextError(line_, "niepoprawne dane szesnastkowe");
        bytes += char(high * 16 + low);
        pos_ += 2;
    }
}
