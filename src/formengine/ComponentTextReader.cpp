#include "formengine/ComponentTextReader.h"

#include "formengine/ComponentError.h"
#include "formengine/ComponentTextLexer.h"
#include "formengine/FontOwner.h"
#include "text/TextForms.h"

#include <algorithm>

namespace {

using Lexer = ComponentTextLexer;
using Token = ComponentTextLexer::Token;

class Reader {
public:
    explicit Reader(std::string_view text)
        : lexer_(text) {}

    std::unique_ptr<TKVBForm> read() {
        readObject(nullptr);
        const Token rest = lexer_.next();
        if (rest.kind != Lexer::Kind::End)
            throw ComponentTextError(rest.line, "tekst za końcem opisu formularza");
        for (const auto& link : references_)
            apply(*link.component, *link.property, link.value, link.line);
        for (const auto& component : form_->Components())
            component->Loaded();
        return std::move(form_);
    }

private:
    struct Reference {
        TKVBComponent* component;
        const PropertyInfo* property;
        PropertyValue value;
        int line;
    };

    static bool isWord(const Token& token, std::string_view word) {
        return token.kind == Lexer::Kind::Name && SameText(token.text, word);
    }

    Token expect(Lexer::Kind kind, std::string_view sign, const char* what) {
        Token token = lexer_.next();
        if (token.kind != kind || (!sign.empty() && token.text != sign))
            throw ComponentTextError(token.line, std::string("oczekiwano ") + what);
        return token;
    }

    // "object Name: TClass", its properties and inner objects, "end". A null component
    // stands for the form while it is being read.
    void readObject(TKVBComponent* container) {
        const Token start = lexer_.next();
        if (!isWord(start, "object"))
            throw ComponentTextError(start.line, "oczekiwano „object”");
        const Token name = expect(Lexer::Kind::Name, {}, "nazwy komponentu");
        expect(Lexer::Kind::Sign, ":", "„:”");
        const Token className = expect(Lexer::Kind::Name, {}, "nazwy klasy");
        TKVBComponent* component = nullptr;
        if (!form_) {
            form_ = std::make_unique<TKVBForm>(name.text, className.text);
        } else {
            try {
                component = &form_->Add(className.text, name.text, container);
            } catch (const ComponentError& error) {
                throw ComponentTextError(className.line, error.what());
            }
        }
        for (;;) {
            const Token& token = lexer_.peek();
            if (isWord(token, "end")) {
                lexer_.next();
                return;
            }
            if (isWord(token, "object")) {
                readObject(component);
                continue;
            }
            if (token.kind == Lexer::Kind::End)
                throw ComponentTextError(token.line, "brak „end” obiektu „" + name.text + "”");
            readProperty(component);
        }
    }

    void readProperty(TKVBComponent* component) {
        const Token name = expect(Lexer::Kind::Name, {}, "nazwy właściwości, „object” lub „end”");
        expect(Lexer::Kind::Sign, "=", "„=” po nazwie właściwości");
        PropertyValue value = readValue();
        if (!component) {
            setFormProperty(name, std::move(value));
            return;
        }
        const auto& properties = component->Properties();
        const auto property = std::ranges::find_if(
            properties, [&](const PropertyInfo& p) { return SameText(p.name, name.text); });
        if (property == properties.end())
            throw ComponentTextError(name.line, "nieznana właściwość „" + name.text + "” klasy " +
                                                    std::string(component->ClassName()));
        if (property->reference)
            references_.push_back({component, &*property, std::move(value), name.line});
        else
            apply(*component, *property, value, name.line);
    }

    void setFormProperty(const Token& name, PropertyValue value) {
        if (name.text.size() > 5 && SameText(name.text.substr(0, 5), "Font.")) {
            const std::string_view part = std::string_view(name.text).substr(5);
            const auto known = std::ranges::find_if(
                FontParts, [&](std::string_view p) { return SameText(p, part); });
            if (known == FontParts.end())
                throw ComponentTextError(name.line, "nieznana właściwość „" + name.text + "”");
            try {
                SetFontPart(form_->Font, *known, value);
            } catch (const PropertyValueError& error) {
                throw ComponentTextError(name.line, name.text + ": " + error.what());
            }
            return;
        }
        form_->setWindowProperty(name.text, std::move(value));
    }

    static void apply(TKVBComponent& component, const PropertyInfo& property,
                      const PropertyValue& value, int line) {
        try {
            property.set(component, value);
        } catch (const PropertyValueError& error) {
            throw ComponentTextError(line, property.name + ": " + error.what());
        }
    }

    PropertyValue readValue() {
        Token token = lexer_.next();
        switch (token.kind) {
        case Lexer::Kind::Integer:
            return PropertyValue::Integer(token.integer);
        case Lexer::Kind::Name:
            return PropertyValue::Identifier(std::move(token.text));
        case Lexer::Kind::Text:
            return PropertyValue::String(readTextRest(std::move(token.text)));
        case Lexer::Kind::Sign:
            if (token.text == "[")
                return readSet();
            if (token.text == "{")
                return PropertyValue::Binary(lexer_.binaryData());
            break;
        case Lexer::Kind::End:
            break;
        }
        throw ComponentTextError(token.line, "oczekiwano wartości właściwości");
    }

    // 'part' + 'part' ... across lines.
    std::string readTextRest(std::string text) {
        while (lexer_.peek().kind == Lexer::Kind::Sign && lexer_.peek().text == "+") {
            lexer_.next();
            text += expect(Lexer::Kind::Text, {}, "tekstu po „+”").text;
        }
        return text;
    }

    PropertyValue readSet() {
        std::vector<std::string> items;
        if (lexer_.peek().kind == Lexer::Kind::Sign && lexer_.peek().text == "]") {
            lexer_.next();
            return PropertyValue::Set(std::move(items));
        }
        for (;;) {
            items.push_back(expect(Lexer::Kind::Name, {}, "nazwy w zbiorze").text);
            const Token separator = lexer_.next();
            if (separator.kind == Lexer::Kind::Sign && separator.text == "]")
                return PropertyValue::Set(std::move(items));
            if (separator.kind != Lexer::Kind::Sign || separator.text != ",")
                throw ComponentTextError(separator.line, "oczekiwano „,” lub „]”");
        }
    }

    Lexer lexer_;
    std::unique_ptr<TKVBForm> form_;
    std::vector<Reference> references_;
};

} // namespace

std::unique_ptr<TKVBForm> ReadComponentText(std::string_view text) {
    return Reader(text).read();
}
