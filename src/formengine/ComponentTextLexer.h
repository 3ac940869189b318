#pragma once

#include <string>
#include <string_view>

// Splits a component description into its tokens: names (Font.Height, kvb_Detail), whole
// numbers (12, -3, $00FF), texts ('Poz. 1'#13#10'dalej', already decoded to UTF-8) and the
// signs = : [ ] , { } + ( ). Throws ComponentTextError, naming the line, for what it cannot read.
class ComponentTextLexer {
public:
    enum class Kind { End, Name, Integer, Text, Sign };
    struct Token {
        Kind kind = Kind::End;
        std::string text; // the name, the decoded text or the sign
        long long integer = 0;
        int line = 1;
    };

    // The text must be UTF-8; a byte-order mark at its start is skipped.
    explicit ComponentTextLexer(std::string_view text);

    Token next();
    const Token& peek();
    // After "{": the bytes written in hexadecimal up to the closing "}", which it consumes.
    std::string binaryData();
    int line() const { return line_; }

private:
    Token scan();
    void skipBlanks();
    Token scanNumber();
    Token scanText();
    void appendCharacterCode(std::string& out);

    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
    bool peeked_ = false;
    Token peekedToken_;
};
